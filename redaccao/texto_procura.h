#pragma once
// What stands in the way of a design request, in words: the limit that
// binds, the nearest coil's figure and how far it is, or the physics (the
// self-resonance) where that is the cause. The sentences are the same for
// the tool and the window; each front end names what its user set its own
// way (the tool by its options, the window by its fields) through a Voz.

#include <functional>
#include <string>

#include "projecto.h"

namespace nuvelta::redaccao {

// How a front end names what its user set.
struct VozProcura {
    // The window's sentences start with a capital; the tool's follow "sem
    // resultado: ".
    bool maiuscula = false;
    // A limit as its user set it: the tool "--q-min 200 (Q aparente mínimo)",
    // the window "o limite de Q aparente mínimo (200)".
    std::function<std::string(projecto::Limite)> limite;
    // The resonance margin, where the self-resonance binds: the tool
    // "--margem 2", the window "a margem da ressonância (2)".
    std::function<std::string()> margem;
    // The resonance clause also gives the margin's product ("(7,1 MHz vezes 2)").
    bool contaDaMargem = false;
    // A margin that binds also gives the one asked ("abaixo das 2 pedidas").
    bool margemPedida = false;
    // How single-layer coils are asked for: after "procure bobinas de uma
    // camada" (the tool " (--camadas uma ou ambas)", the window nothing),
    // and after "ou " (the tool "com --camadas uma", the window "em bobinas
    // de uma camada").
    std::string dicaUmaCamada;
    std::string pedeUmaCamada;
};

// The limit's unit with its leading blank (" mm", " cm³", " Ω", " m"; none
// for Q and the margin).
const char* unidadeDoLimite(projecto::Limite l);

// Why nothing fits, numbers with the given decimal separator.
std::string textoImpedimento(const projecto::Impedimento& impedimento, const projecto::Pedido& pedido,
                             const VozProcura& voz, char separador);

}  // namespace nuvelta::redaccao
