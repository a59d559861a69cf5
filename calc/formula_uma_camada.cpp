#include "formula_uma_camada.h"

#include <cmath>

#include "constantes.h"

namespace nuvelta {

// The order of the operations is part of the result: the reports print
// values rounded from exactly these evaluations.
double termoForma(double F) {
    return std::log(PI * F + 1) + 1 / ((2.3 + 1.6 / F) + 0.44 / (F * F));
}

double indutanciaUmaCamada(double N, double R, double Comp) {
    return (kMu0Classico * (N * N)) * R * termoForma(R / Comp);
}

}  // namespace nuvelta
