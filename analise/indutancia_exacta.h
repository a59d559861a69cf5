#pragma once
// The exact inductance of the coil, turn by turn with round wire, at low
// frequency (current spread evenly over each wire's section) and at RF
// (current on each wire's surface).

#include <optional>

#include "geometria.h"

namespace nuvelta::analise {

struct IndutanciaExacta {
    double baixa_H = 0;                 // low frequency
    double rf_H = 0;                    // surface current
    std::optional<double> uniforme_H;   // several layers: uniform current density over the
                                        // winding section (what the classic formula models)
};

IndutanciaExacta indutanciaExacta(const Geometria& geometria);

// Nagaoka's coefficient K_N of a current sheet of diameter over length
// x = D / l (x >= 0), from complete elliptic integrals computed by the
// arithmetic-geometric mean without cancellation: 1 at x = 0, towards 0 as
// the coil shortens to a ring.
double coeficienteNagaoka(double diametroSobreComprimento);

}  // namespace nuvelta::analise
