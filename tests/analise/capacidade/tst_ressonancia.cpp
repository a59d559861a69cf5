// Self-capacitance and self-resonance of single-layer coils (Knight 2016).

#include <gtest/gtest.h>

#include <cmath>

#include "constantes.h"
#include "capacidade/ressonancia.h"

using namespace nuvelta::analise;

namespace {

using nuvelta::si::kPi;

// A coil wound from a given wire length, stretched to length l at length over
// diameter lD (diameter to the wire centres): its turns follow from
// wire² = (N·πD)² + l².
struct Esticada {
    Helice h;
    double fio_m;
};

Esticada esticada(double fio, double l, double lD, double permitividade) {
    const double D = l / lD;
    const double N = std::sqrt(fio * fio - l * l) / (kPi * D);
    return {{D, l, l / N, permitividade}, fio};
}

double srf(const Esticada& e, bool terra = false) {
    return frequenciaRessonancia(factorVelocidade(e.h), e.fio_m, terra);
}

}  // namespace

// Measured coils: Alex Pettit (KK4VB), one 3.561 m length of AWG 13 wire
// (1.83 mm) wound about 30 turns on about 37 mm and stretched, as published
// with D. W. Knight's self-resonance notes (g3ynh.info, "Solenoid
// self-resonance measurements by Alex Pettit, KK4VB"). The coils shorter than
// 8.5" stood on a polyethylene rod of unstated size: their prediction lies
// between the air-cored one and one with the whole inside polyethylene.
TEST(Ressonancia, KnightsMethodAgainstMeasuredCoils) {
    // l = 323.9 mm, l/D = 8.73, hung in air: 67.8 MHz measured.
    EXPECT_NEAR(srf(esticada(3.561, 0.3239, 8.73, 1)), 67.8e6, 0.03 * 67.8e6);
    // l = 158.8 mm, l/D = 4.28, on the PE rod: 57.4 MHz measured.
    EXPECT_GT(srf(esticada(3.561, 0.1588, 4.28, 1)), 57.4e6);
    EXPECT_LT(srf(esticada(3.561, 0.1588, 4.28, 2.25)), 57.4e6);
    // l = 62.2 mm, l/D = 1.678, on the PE rod: 37.0 MHz measured; within the
    // stated ±5 % of the bracket.
    EXPECT_GT(srf(esticada(3.561, 0.0622, 1.678, 1)) * 1.05, 37.0e6);
    EXPECT_LT(srf(esticada(3.561, 0.0622, 1.678, 2.25)) * 0.95, 37.0e6);
}

// A grounded end makes the wire a quarter wave: the same velocity factor,
// half the frequency of the free coil.
TEST(Ressonancia, GroundedEndIsAQuarterWave) {
    const Esticada e = esticada(3.2, 0.092, 8.4, 1);
    EXPECT_NEAR(srf(e, true) / srf(e, false), 0.5, 1e-12);
    EXPECT_NEAR(frequenciaRessonancia(1, 299.792458, false), 0.5e6, 1e-6);
}

// The wave along a long thin helix runs nearly at the speed of light along
// the axis, so along the wire it is faster than c by the wire over the length;
// a short fat coil is slower along its wire. A former's dielectric slows it.
TEST(Ressonancia, VelocityFactorAndTheFormer) {
    const double curto = factorVelocidade(esticada(3, 0.03, 0.5, 1).h);
    const double longo = factorVelocidade(esticada(3, 0.3, 10, 1).h);
    EXPECT_LT(curto, 1);
    EXPECT_GT(longo, 1);
    EXPECT_LT(factorVelocidade(esticada(3, 0.3, 10, 4.6).h), longo);
    EXPECT_GT(capacidadePropria(esticada(3, 0.3, 10, 4.6).h), capacidadePropria(esticada(3, 0.3, 10, 1).h));
}

// Knight's C_L: for a long coil the term in D/l vanishes and
// C_L → 4ε0·l/π (over cos²ψ); a 1 m long thin coil has about 11.3 pF.
TEST(Ressonancia, SelfCapacitanceOfALongCoil) {
    const Helice h{0.001, 1, 0.0001, 1};
    EXPECT_NEAR(capacidadePropria(h), 4 * 8.8541878128e-12 / kPi, 0.002 * 11.27e-12);
    // Its diameter, not its radius: a coil of twice the diameter has more.
    const Helice gorda{0.2, 0.2, 0.001, 1};
    const Helice magra{0.1, 0.2, 0.001, 1};
    EXPECT_GT(capacidadePropria(gorda), capacidadePropria(magra));
}

// Extreme shapes stay finite: a ring of one turn, a needle of 10⁵ turns.
TEST(Ressonancia, ExtremeShapesStayFinite) {
    for (const Helice& h : {Helice{0.5, 0.0002, 0.0002, 1}, Helice{0.0002, 20, 0.0002, 4.6},
                            Helice{0.01, 0.01, 0.5, 1}}) {
        EXPECT_TRUE(std::isfinite(capacidadePropria(h)) && capacidadePropria(h) > 0);
        const double vf = factorVelocidade(h);
        EXPECT_TRUE(std::isfinite(vf) && vf > 0) << h.D_m << " " << h.comprimento_m;
    }
}
