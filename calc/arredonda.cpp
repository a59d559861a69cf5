#include "arredonda.h"

#include <cmath>

namespace nuvelta {

void arredondaN(double& N) {
    const double W = std::floor(N);
    const double f = N - W;
    if (f > 0.75) {
        N = W + 1;
    } else if (f > 0.25) {
        N = W + 0.5;
    } else {
        N = W;
    }
}

void arredonda(double& L) {
    double dez = L * 10;
    arredondaN(dez);
    L = dez / 10;
}

double Log10(double X) { return std::log(X) / std::log(10.0); }

}  // namespace nuvelta
