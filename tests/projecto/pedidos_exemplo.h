#pragma once
// The design requests the tests and the benchmark share: the README's two
// examples and the tests' table of requests, one definition each.

#include <initializer_list>
#include <string>
#include <vector>

#include "fios.h"
#include "projecto.h"

namespace nuvelta::teste {

// The AWG wires of these numbers, grade 1.
inline std::vector<projecto::Fio> soAWG(std::initializer_list<const char*> nomes) {
    std::vector<projecto::Fio> r;
    for (const projecto::Fio& f : projecto::fiosAWG(1))
        for (const char* n : nomes)
            if (f.nome == std::string("AWG ") + n) r.push_back(f);
    return r;
}

// The amateur's 10 µH at 7.1 MHz in a 40 mm box, one layer or several.
inline projecto::Pedido caixa40() {
    projecto::Pedido p;
    p.indutancia_H = 10e-6;
    p.condicoes.frequencia_Hz = 7.1e6;
    p.limites.diametroExterior_mm = 40;
    p.limites.comprimento_mm = 40;
    p.fios = projecto::fiosAWG(1);
    return p;
}

// The crossover builder's 1 mH within 0.3 Ω and the least copper.
inline projecto::Pedido crossover() {
    projecto::Pedido p;
    p.indutancia_H = 1e-3;
    p.condicoes.frequencia_Hz = 3e3;
    p.limites.rcc_ohm = 0.3;
    p.objectivo = projecto::Objectivo::Fio;
    p.fios = projecto::fiosAWG(1);
    return p;
}

// The smallest coil with Q aparente 300 in the 40 mm box.
inline projecto::Pedido volumeComQMinimo() {
    projecto::Pedido p = caixa40();
    p.objectivo = projecto::Objectivo::Volume;
    p.limites.qMinimo = 300;
    p.melhores = 5;
    return p;
}

// 2.2 µH at 14 MHz on PTFE, SWG grade 3, within 1 m of wire and 8 cm³.
inline projecto::Pedido swgEsmalte3() {
    projecto::Pedido p;
    p.indutancia_H = 2.2e-6;
    p.condicoes.frequencia_Hz = 14e6;
    p.condicoes.permitividade = 2.1;
    p.fios = projecto::fiosSWG(3);
    p.limites.fio_m = 1;
    p.limites.volume_cm3 = 8;
    return p;
}

// 220 µH at 10 kHz in layers of metric wires, within 30 mm.
inline projecto::Pedido metricosEmCamadas() {
    projecto::Pedido p;
    p.indutancia_H = 220e-6;
    p.condicoes.frequencia_Hz = 10e3;
    p.fios = projecto::fiosMetricos({0.3, 0.5, 0.71}, 2);
    p.umaCamada = false;
    p.objectivo = projecto::Objectivo::Fio;
    p.limites.diametroExterior_mm = 30;
    return p;
}

}  // namespace nuvelta::teste
