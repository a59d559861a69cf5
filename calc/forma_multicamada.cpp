#include "forma_multicamada.h"

#include <cmath>

#include "arredonda.h"
#include "constantes.h"

namespace nuvelta {

double coeficienteX(double alfa, double r) {
    const double numerador = ((alfa + 1.3 * r) + 0.1) * std::pow(PI, 2);
    const double denominador = ((20 * alfa + 30 * r) + 10) * ((100 * alfa + 107 * r) + 7);
    return numerador / denominador * Log10(100 + (7 * (1 + r)) / (2 * alfa + 3 * r));
}

double camadasDaAltura(double A, double Df) {
    if (A < Df + Df / 2) return 1;
    return A / (Df * kEntreCamadas);
}

double alturaEnrolamento(double camadas, bool restoParcial, double Df) {
    double A;
    if (camadas < 1 || camadas == 1) {
        A = Df;
    } else {
        A = ((std::floor(camadas) - 1) * Df) * kEntreCamadas + Df;
    }
    if (camadas > 1 && restoParcial) A = A + Df;
    return A;
}

}  // namespace nuvelta
