// The exact inductance: Rosa's corrected current sheet for one layer, the
// turn-by-turn sum for several, and the classic mistakes they must not make.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "indutancia/filamentos.h"
#include "indutancia/indutancia_exacta.h"
#include "../lamina_referencia.h"
#include "indutancia/rosa.h"
#include "indutancia/soma_espiras.h"

using namespace nuvelta::analise;

namespace {

constexpr double kMu0d = 4e-7 * 3.14159265358979323846;

Geometria umaCamada(double N, double D, double p, double d) {
    Geometria g;
    g.espiras = N;
    g.D_m = D;
    g.passo_m = p;
    g.dFio_m = d;
    g.comprimento_m = N * p;
    return g;
}

Geometria variasCamadas(std::vector<Camada> camadas, double d) {
    Geometria g;
    g.variasCamadas = true;
    g.dFio_m = d;
    g.passo_m = d;
    g.D_m = 2 * camadas.front().raio_m;
    for (const Camada& c : camadas) g.espiras += c.espiras + c.fraccao;
    g.camadas = std::move(camadas);
    return g;
}

// Full layers of T turns, every other one shifted by half a wire, 0.866 d apart.
std::vector<Camada> enrolamento(double r0, double d, int camadas, int T, double ultima = -1) {
    std::vector<Camada> v;
    for (int j = 0; j < camadas; ++j) v.push_back({r0 + j * 0.866 * d, T, (j % 2) ? d / 2 : 0.0, 0.0});
    if (ultima >= 0) {
        const int j = camadas;
        v.push_back({r0 + j * 0.866 * d, static_cast<int>(ultima), (j % 2) ? d / 2 : 0.0, ultima - std::floor(ultima)});
    }
    return v;
}

// The same turns, every pair by brute force: the reference for the sum's
// bookkeeping by (layer, layer, distance).
double forcaBruta(const std::vector<Camada>& camadas, double d, bool rf) {
    struct Espira {
        double r, z, w;
    };
    std::vector<Espira> e;
    for (const Camada& c : camadas) {
        for (int k = 0; k < c.espiras; ++k) e.push_back({c.raio_m, c.z0_m + k * d, 1});
        if (c.fraccao > 0) e.push_back({c.raio_m, c.z0_m + c.espiras * d, c.fraccao});
    }
    long double L = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        L += e[i].w * indutanciaAnel(e[i].r, d / 2, rf);
        for (std::size_t j = 0; j < e.size(); ++j)
            if (i != j) L += e[i].w * e[j].w * mutuaCirculos(e[i].r, e[j].r, e[j].z - e[i].z);
    }
    return static_cast<double>(L);
}

TEST(SomaEspiras, ContagemPorCamadaEDistanciaIgualAForcaBruta) {
    const double d = 0.5e-3;
    struct Caso {
        std::vector<Camada> camadas;
        const char* o_que;
    };
    const Caso casos[] = {
        {enrolamento(5.25e-3, d, 3, 7), "three full layers"},
        {enrolamento(5.25e-3, d, 4, 6, 3.5), "four layers and 3.5 turns on a fifth"},
        {enrolamento(5.25e-3, d, 1, 20, 0.5), "20 turns and a half on the second layer"},
        {enrolamento(5.25e-3, d, 0, 0, 4.5), "one layer of 4.5 turns"},
        {enrolamento(0.25e-3, d, 5, 1, 0.5), "one turn a layer on no core, and a half"},
        // Beyond what a report describes: a fraction of a turn on inner
        // layers too, and layers that start anywhere along the axis.
        {{Camada{5.25e-3, 4, 0, 0.5}, Camada{5.25e-3 + 0.866 * d, 3, 3 * d, 0.5},
          Camada{5.25e-3 + 1.732 * d, 5, 7.5 * d, 0}},
         "half turns on inner layers, layers starting further along"},
        {{Camada{5.25e-3, 2, 0, 0}, Camada{6e-3, 2, 20 * d, 0}}, "two short layers far apart"},
    };
    for (const Caso& c : casos) {
        const SomaEspiras s = somaEspiras(c.camadas, d, d);
        EXPECT_NEAR(s.baixa_H / forcaBruta(c.camadas, d, false), 1, 1e-13) << c.o_que;
        EXPECT_NEAR(s.rf_H / forcaBruta(c.camadas, d, true), 1, 1e-13) << c.o_que;
    }
}

// A layer of more turns than the sum's working arrays take has no finite
// cost: the cells model answers instead.
TEST(SomaEspiras, CamadaDeMaisDeUmMilhaoDeEspirasNaoTemCustoFinito) {
    EXPECT_TRUE(std::isfinite(custoSomaEspiras({Camada{0.01, kEspirasPorCamadaMax, 0, 0}})));
    EXPECT_EQ(custoSomaEspiras({Camada{0.01, 10, 0, 0}, Camada{0.0105, 2000000, 0, 0}}), INFINITY);
}

// Turns packed in the hollows, in the proportions of Brooks's coil (a square
// section of side c on an inner radius c): the turn-by-turn sum tends to
// Brooks's L = 1.6994·10⁻⁶ · a · N² H (Brooks & Turner 1912; Grover 1946),
// a = 1.5 c, as the turns grow and the wire's share shrinks.
TEST(SomaEspiras, EnrolamentoDeBrooks) {
    const double d = 1e-3;
    double anterior = 1;
    for (int T : {13, 26, 52}) {
        const int L = static_cast<int>(T / 0.866 + 0.5);
        const double c = L * 0.866 * d;
        std::vector<Camada> v;
        for (int j = 0; j < L; ++j) v.push_back({c + 0.433 * d + j * 0.866 * d, T, (j % 2) ? d / 2 : 0.0, 0.0});
        const double N = static_cast<double>(T) * L;
        const double desvio = std::fabs(somaEspiras(v, d, d).baixa_H / (1.6994e-6 * 1.5 * c * N * N) - 1);
        EXPECT_LT(desvio, 1e-3) << T;
        EXPECT_LT(desvio, anterior) << T;
        anterior = desvio;
    }
}

struct CasoRosa {
    int N;
    double D, p, d;  // metres
};

// Close-wound and slightly spaced coils, 1 mm wire, 11 mm and 50 mm across.
const CasoRosa kBobinasJuntas[] = {
    {2, 0.011, 1e-3, 1e-3},    {5, 0.011, 1e-3, 1e-3},    {10, 0.011, 1e-3, 1e-3},
    {20, 0.011, 1e-3, 1e-3},   {92, 0.011, 1e-3, 1e-3},   {1000, 0.011, 1e-3, 1e-3},
    {10, 0.05, 1e-3, 1e-3},    {200, 0.05, 1e-3, 1e-3},   {30, 0.011, 1.2e-3, 1e-3},
    {10, 0.0055, 0.55e-3, 0.5e-3},
};

// Rosa's corrected current sheet against the turn-by-turn filament sum of
// the same rings (Rosa 1907; Grover 1946, pp. 148–150): for a close-wound coil
// they agree within the correction's own error, about 0.15·(p/D)².
TEST(IndutanciaExacta, SomaDeFilamentosContraRosaBobinaJunta) {
    for (const CasoRosa& c : kBobinasJuntas) {
        const IndutanciaExacta r = indutanciaExacta(umaCamada(c.N, c.D, c.p, c.d));
        const SomaEspiras s = somaEspiras({Camada{c.D / 2, c.N, 0, 0}}, c.p, c.d);
        const double tol = 0.15 * (c.p / c.D) * (c.p / c.D);
        EXPECT_NEAR(r.baixa_H / s.baixa_H, 1, tol) << c.N << " turns, D " << c.D;
        EXPECT_NEAR(r.rf_H / s.rf_H, 1, tol) << c.N << " turns, D " << c.D;
        EXPECT_LE(std::fabs(r.baixa_H / s.baixa_H - 1), r.incerteza_rel);
    }
}

// Thin wire close-wound on a wide core (p/D = 0.002): the correction's own
// error, 0.15·(p/D)², would be 6·10⁻⁷, but the stated uncertainty keeps its
// floor of 10⁻⁵; the turn-by-turn sum is within it (5·10⁻⁷ apart).
TEST(IndutanciaExacta, IncertezaNuncaAbaixoDe1Em100000) {
    const IndutanciaExacta r = indutanciaExacta(umaCamada(100, 0.05, 0.1e-3, 0.1e-3));
    const SomaEspiras s = somaEspiras({Camada{0.025, 100, 0, 0}}, 0.1e-3, 0.1e-3);
    EXPECT_EQ(r.incerteza_rel, 1e-5);
    EXPECT_LE(std::fabs(r.baixa_H / s.baixa_H - 1), r.incerteza_rel);
}

// The classic mistakes, against the formula assembled here from independent
// pieces: the tests' own current sheet (std::comp_ellint), Grover's
// k_m table and k_s by hand. 1 mm wire close-wound on D = 11 mm.
struct CasoFormula {
    int N;
    double km_grover;
};
const CasoFormula kFormula[] = {{2, 0.1137}, {10, 0.2664}, {100, 0.3269}};

TEST(IndutanciaExacta, UmaCamadaPelaFormulaPublicada) {
    const double D = 0.011, a = D / 2, p = 1e-3, d = 1e-3;
    for (const CasoFormula& c : kFormula) {
        const double folha = referencia::indutanciaLaminaCorrente(c.N, a, c.N * p);  // l = N·p, radius a
        const double ks = 1.25 - std::log(2 * p / d);
        const double esperado = folha - kMu0d * a * c.N * (ks + c.km_grover);  // Rosa subtracts
        const IndutanciaExacta r = indutanciaExacta(umaCamada(c.N, D, p, d));
        EXPECT_NEAR(r.baixa_H / esperado, 1, 5e-5) << c.N;
        EXPECT_NEAR(r.rf_H / (esperado - kMu0d * a * c.N / 4), 1, 5e-5) << c.N;
        // What each mistake would give, far outside that tolerance.
        const double comRaioPorDiametro = referencia::indutanciaLaminaCorrente(c.N, D, c.N * p);
        const double comNmenos1 = referencia::indutanciaLaminaCorrente(c.N, a, (c.N - 1) * p);
        const double sinalTrocado = folha + kMu0d * a * c.N * (ks + c.km_grover);
        for (double errado : {comRaioPorDiametro, comNmenos1, sinalTrocado})
            EXPECT_GT(std::fabs(r.baixa_H / errado - 1), 0.01) << c.N;
    }
}

// The sign of Rosa's correction: close-wound round wire has less inductance
// than the current sheet; well spaced thin wire (k_s + k_m < 0) has more.
TEST(IndutanciaExacta, SinalDaCorreccaoDeRosa) {
    const double D = 0.02;
    const double folhaJunta = referencia::indutanciaLaminaCorrente(20, D / 2, 20 * 1e-3);
    EXPECT_LT(indutanciaExacta(umaCamada(20, D, 1e-3, 1e-3)).baixa_H, folhaJunta);
    const double folhaEspacada = referencia::indutanciaLaminaCorrente(20, D / 2, 20 * 3e-3);
    EXPECT_GT(indutanciaExacta(umaCamada(20, D, 3e-3, 0.5e-3)).baixa_H, folhaEspacada);
}

// Surface current lowers every ring's own inductance by μ0 a / 4 and changes
// nothing else: L_rf < L_lf, by exactly that.
TEST(IndutanciaExacta, RfAbaixoDeBaixaFrequencia) {
    const IndutanciaExacta u = indutanciaExacta(umaCamada(92, 0.011, 1e-3, 1e-3));
    EXPECT_LT(u.rf_H, u.baixa_H);
    EXPECT_NEAR(u.baixa_H - u.rf_H, kMu0d * 0.0055 * 92 / 4, 1e-18);

    const double d = 0.5e-3;
    const std::vector<Camada> c = enrolamento(10.25e-3, d, 6, 40, 14);
    const IndutanciaExacta v = indutanciaExacta(variasCamadas(c, d));
    double somaR = 0;
    for (const Camada& k : c) somaR += (k.espiras + k.fraccao) * k.raio_m;
    EXPECT_NEAR(v.baixa_H - v.rf_H, kMu0d * somaR / 4, 1e-15);
}

// The 10 µH coil of the N1camada example (92 turns of 1 mm on 10 mm): its
// exact inductance is 1.1 % below the 10 µH the classic formula aimed at.
TEST(IndutanciaExacta, ExemploDe10MicroHenries) {
    const IndutanciaExacta r = indutanciaExacta(umaCamada(92, 0.011, 1e-3, 1e-3));
    EXPECT_TRUE(r.disponivel);
    EXPECT_NEAR(r.baixa_H, 9.8875e-6, 0.0005e-6);
    EXPECT_FALSE(r.uniforme_H);
}

// A half turn lies between its whole neighbours, for one layer (N·p and
// Knight's k_m are continuous in N) and on the last of several layers.
TEST(IndutanciaExacta, MeiaEspira) {
    for (double N : {1.5, 2.5, 20.5, 91.5}) {
        const double meio = indutanciaExacta(umaCamada(N, 0.011, 1e-3, 1e-3)).baixa_H;
        EXPECT_GT(meio, indutanciaExacta(umaCamada(N - 0.5, 0.011, 1e-3, 1e-3)).baixa_H) << N;
        EXPECT_LT(meio, indutanciaExacta(umaCamada(N + 0.5, 0.011, 1e-3, 1e-3)).baixa_H) << N;
    }
    const double d = 0.5e-3;
    const double L14 = indutanciaExacta(variasCamadas(enrolamento(10.25e-3, d, 6, 40, 14), d)).baixa_H;
    const double L145 = indutanciaExacta(variasCamadas(enrolamento(10.25e-3, d, 6, 40, 14.5), d)).baixa_H;
    const double L15 = indutanciaExacta(variasCamadas(enrolamento(10.25e-3, d, 6, 40, 15), d)).baixa_H;
    EXPECT_GT(L145, L14);
    EXPECT_LT(L145, L15);
    EXPECT_NEAR((L145 - L14) / (L15 - L14), 0.5, 0.05);
}

// Widely spaced turns on a thin core, where Rosa's strip picture fails: the
// turn-by-turn sum takes over, and the two agree where both hold.
TEST(IndutanciaExacta, PassoLargoPelaSomaDeEspiras) {
    const Geometria g = umaCamada(10, 0.002, 5e-3, 0.1e-3);
    const IndutanciaExacta r = indutanciaExacta(g);
    const SomaEspiras s = somaEspiras({Camada{0.001, 10, 0, 0}}, 5e-3, 0.1e-3);
    EXPECT_DOUBLE_EQ(r.baixa_H, s.baixa_H);
    EXPECT_GT(r.incerteza_rel, 0);
    const double limite = kPassoSobreDiametroRosa * 0.011;
    const double rosa = indutanciaExacta(umaCamada(10, 0.011, limite * 0.999, 1e-3)).baixa_H;
    const double soma = indutanciaExacta(umaCamada(10, 0.011, limite * 1.001, 1e-3)).baixa_H;
    EXPECT_NEAR(rosa / soma, 1, 0.012);
}

// Everything finite and positive at the extremes the reports reach, or
// plainly not available.
TEST(IndutanciaExacta, ExtremosFinitos) {
    const Geometria casos[] = {
        umaCamada(1e9, 0.01, 1e-3, 1e-3),           // huge N
        umaCamada(0.5, 0.1, 1e-3, 1e-3),            // half a turn
        umaCamada(1, 8e-6, 8e-6, 8e-6),             // one turn of the thinnest wire on no core
        umaCamada(4.2, 8e-6, 0.1, 8e-6),            // a runaway pitch
        umaCamada(3, 1.0, 0.9e-3, 1e-3),            // pitch below the wire (a squeezed winding)
        umaCamada(1e6, 8e-6, 8e-6, 8e-6),
    };
    for (const Geometria& g : casos) {
        const IndutanciaExacta r = indutanciaExacta(g);
        EXPECT_TRUE(r.disponivel) << g.espiras;
        EXPECT_TRUE(std::isfinite(r.baixa_H) && r.baixa_H > 0) << g.espiras;
        EXPECT_TRUE(std::isfinite(r.rf_H) && r.rf_H > 0 && r.rf_H < r.baixa_H) << g.espiras;
    }
    const IndutanciaExacta nada = indutanciaExacta(umaCamada(0, 0.011, 1e-3, 1e-3));
    EXPECT_FALSE(nada.disponivel);
    EXPECT_EQ(nada.baixa_H, 0);
    EXPECT_EQ(nada.rf_H, 0);
}

}  // namespace
