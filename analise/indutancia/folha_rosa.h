#pragma once
// A single layer's inductance at low frequency and at RF: Lorenz's current
// sheet with Nagaoka's coefficient less Rosa's round-wire terms (the formula
// and its accuracy: indutancia_exacta.h). The exact inductance takes it for
// close-wound single layers; the design search, through analise.h, for its
// fast inductance.

namespace nuvelta::analise {

// Lorenz's current sheet alone, μ0·π·a²·N²·K_N(D/l) / l: N turns spread
// evenly over a length l on a diameter D (metres; all > 0), a = D/2.
double indutanciaLamina(double D_m, double comprimento_m, double espiras);

struct IndutanciaFolha {
    double baixa_H = 0;
    double rf_H = 0;
};

// `espiras` turns at an axial pitch `passo_m` on a diameter D_m to the wire
// centres, of conductor diameter dCondutor_m (metres; all > 0).
IndutanciaFolha indutanciaFolhaRosa(double D_m, double passo_m, double espiras, double dCondutor_m);

}  // namespace nuvelta::analise
