// The design search runs with the vector registers' upper halves clear
// whatever its caller left in them. A front end that parsed its options
// through Qt (whose hash of a text leaves 256-bit registers in use) made
// every sum of the search, and of the C library's sine and exponential,
// several times slower than the same request made straight to the library.
// Checked on the processor's own record of the registers in use, not on a
// time.

#include <gtest/gtest.h>

#include <vector>

#include "fios.h"
#include "matematica/estado_vectorial.h"
#include "projecto.h"

using namespace nuvelta;
using namespace nuvelta::projecto;
using analise::EstadoMetadesAltas;

namespace {

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
// What such a routine does: a 256-bit register written, and the upper
// halves left in use. In assembly, in a function compiled for any x86-64,
// where the compiler clears nothing on return (only called where the
// processor has 256-bit registers: the fixture skips elsewhere).
void sujaMetadesAltas() {
    __asm__ volatile("vpcmpeqd %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
}
// The processor's own clearing, apart from the engine's.
void zeraAqui() { __asm__ volatile("vzeroupper" ::: "xmm0", "xmm1"); }
#else
void sujaMetadesAltas() {}
void zeraAqui() {}
#endif

class EstadoVectorial : public ::testing::Test {
protected:
    void SetUp() override {
        if (analise::estadoMetadesAltas() == EstadoMetadesAltas::Desconhecido)
            GTEST_SKIP() << "o processador não diz se as metades altas estão em uso";
        // A processor may report them in use when they are not: this one
        // must tell both states apart.
        sujaMetadesAltas();
        const EstadoMetadesAltas sujas = analise::estadoMetadesAltas();
        zeraAqui();
        if (sujas != EstadoMetadesAltas::EmUso || analise::estadoMetadesAltas() != EstadoMetadesAltas::Limpas)
            GTEST_SKIP() << "o processador não distingue as metades altas em uso das limpas";
    }
};

TEST_F(EstadoVectorial, limpaOQueOutroDeixouEmUso) {
    sujaMetadesAltas();
    analise::limpaMetadesAltas();
    EXPECT_EQ(analise::estadoMetadesAltas(), EstadoMetadesAltas::Limpas);
}

// One worker (this thread), so that the progress, called between the units
// of work, sees the state the work ran in; a caller's progress that leaves
// the halves in use again is cleared after it too.
TEST_F(EstadoVectorial, aProcuraCorreLimpaDepoisDeUmChamadorQueSuja) {
    Pedido p;
    p.indutancia_H = 1e-6;
    p.condicoes.frequencia_Hz = 10e6;
    p.limites.diametroExterior_mm = 15;
    p.limites.comprimento_mm = 15;
    p.fios = fiosAWG(1);
    p.tarefas = 1;
    p.refinar = false;
    std::vector<EstadoMetadesAltas> vistos;
    Acompanhamento a;
    a.progresso = [&](double, long long) {
        vistos.push_back(analise::estadoMetadesAltas());
        sujaMetadesAltas();
    };
    sujaMetadesAltas();
    const Resultado r = procura(p, a);
    EXPECT_FALSE(r.melhores.empty());
    ASSERT_GE(vistos.size(), 2u);
    for (std::size_t i = 0; i < vistos.size(); ++i)
        EXPECT_EQ(vistos[i], EstadoMetadesAltas::Limpas) << "chamada " << i << " do progresso";
}

}  // namespace
