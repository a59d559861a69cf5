#include "formula_uma_camada.h"

#include <cmath>

#include "arredonda.h"

namespace nuvelta {

double indutanciaUmaCamada(double N, double R, double Comp) {
    // The order of the operations is part of the result: the reports print
    // values rounded from exactly this evaluation.
    const double F = R / Comp;
    return ((4e-7 * PI) * (N * N)) * R *
           (std::log(PI * F + 1) + 1 / ((2.3 + 1.6 / F) + 0.44 / (F * F)));
}

}  // namespace nuvelta
