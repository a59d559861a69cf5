#pragma once
// The upper halves of the vector registers, cleared before long arithmetic.
//
// Code that leaves 256-bit registers in use without clearing their upper
// halves (some library routines do: a hash of a text in Qt, for one) makes
// every later instruction of the older 128-bit encoding, which is all this
// engine's arithmetic and the C library's mathematical functions compiled
// for any x86-64, carry a dependency on those halves: the same sums then run
// several times slower, in a process that merely parsed its options first.
// The engine's entry points (an analysis, the design search and its threads)
// clear them; nothing else changes (no register the caller counts on is
// touched: the halves are the ABI's scratch). A no-op where the processor
// has no 256-bit registers or the build is not for x86.

namespace nuvelta::analise {

void limpaMetadesAltas();

// Whether the upper halves are in use now (the processor's own record of
// it), or Desconhecido where the processor cannot tell. For tests.
enum class EstadoMetadesAltas { Limpas, EmUso, Desconhecido };
EstadoMetadesAltas estadoMetadesAltas();

}  // namespace nuvelta::analise
