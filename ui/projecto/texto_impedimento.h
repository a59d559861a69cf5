#pragma once
// What stands in the way of a design request, in the design window's words:
// the limit that binds named as its field is, the nearest coil's figure and
// how far it is, or the physics (the self-resonance) where that is the cause;
// numbers with the window's decimal separator.

#include <string>

#include "projecto.h"

namespace nuvelta::ui {

std::string textoImpedimento(const nuvelta::projecto::Impedimento& impedimento,
                             const nuvelta::projecto::Pedido& pedido, char separador);

}  // namespace nuvelta::ui
