#include "matematica/estado_vectorial.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define NUVELTA_X86 1
#endif

namespace nuvelta::analise {

#ifdef NUVELTA_X86
namespace {

bool temAvx() {
    static const bool tem = __builtin_cpu_supports("avx");
    return tem;
}

// XGETBV with ECX = 1 gives the components in use (bit 2: the upper halves
// of the 256-bit registers): CPUID leaf 0Dh, sub-leaf 1, EAX bit 2.
bool temXgetbv1() {
    static const bool tem = [] {
        if (!temAvx()) return false;
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
        return (a & 4u) != 0;
    }();
    return tem;
}

__attribute__((target("avx"))) void zeraMetadesAltas() { _mm256_zeroupper(); }

}  // namespace
#endif

void limpaMetadesAltas() {
#ifdef NUVELTA_X86
    if (temAvx()) zeraMetadesAltas();
#endif
}

EstadoMetadesAltas estadoMetadesAltas() {
#ifdef NUVELTA_X86
    if (!temXgetbv1()) return EstadoMetadesAltas::Desconhecido;
    unsigned eax = 0, edx = 0;
    __asm__ volatile("xgetbv" : "=a"(eax), "=d"(edx) : "c"(1));
    return (eax & 4u) ? EstadoMetadesAltas::EmUso : EstadoMetadesAltas::Limpas;
#else
    return EstadoMetadesAltas::Desconhecido;
#endif
}

}  // namespace nuvelta::analise
