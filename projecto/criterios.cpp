#include "criterios.h"

namespace nuvelta::projecto {

namespace {

// Limits that ask for at least their value.
bool minimo(Limite l) { return l == Limite::QMinimo || l == Limite::MargemRessonancia; }

}  // namespace

bool precisaDeQ(const Criterio& c, const Limites& l) {
    if (c.exigeQ || l.qMinimo) return true;
    return c.limite ? *c.limite == Limite::QMinimo : c.objectivo != Objectivo::Fio;
}

std::optional<double> medidaDoLimite(const Candidato& c, Limite l, const Pedido& pedido) {
    switch (l) {
        case Limite::DiametroExterior: return c.diametroExterior_mm;
        case Limite::Comprimento: return c.comprimento_mm;
        case Limite::Volume: return c.volume_cm3;
        case Limite::Rcc: return c.R_cc_ohm;
        case Limite::Fio: return c.fio_m;
        case Limite::QMinimo: return c.Q_aparente;
        case Limite::MargemRessonancia: break;
    }
    if (!c.f_ressonancia_Hz) return std::nullopt;
    return *c.f_ressonancia_Hz / pedido.condicoes.frequencia_Hz;
}

std::optional<double> custo(const Criterio& criterio, const Candidato& c, const Pedido& pedido) {
    if (criterio.exigeQ && !c.Q_aparente) return std::nullopt;
    if (criterio.limite) {
        const std::optional<double> m = medidaDoLimite(c, *criterio.limite, pedido);
        if (!m) return std::nullopt;
        return minimo(*criterio.limite) ? -*m : *m;
    }
    switch (criterio.objectivo) {
        case Objectivo::Q:
            if (!c.Q_aparente) return std::nullopt;
            return -*c.Q_aparente;
        case Objectivo::Volume:
            if (!c.Q_aparente) return std::nullopt;
            return c.volume_cm3;
        case Objectivo::Fio: break;
    }
    return c.cobre_cm3;
}

bool medidaCumpre(Limite limite, double medida, double valor) {
    return minimo(limite) ? medida >= valor : medida <= valor;
}

std::vector<Limite> limitesActivos(const Limites& l) {
    std::vector<Limite> v;
    if (l.diametroExterior_mm) v.push_back(Limite::DiametroExterior);
    if (l.comprimento_mm) v.push_back(Limite::Comprimento);
    if (l.volume_cm3) v.push_back(Limite::Volume);
    if (l.rcc_ohm) v.push_back(Limite::Rcc);
    if (l.fio_m) v.push_back(Limite::Fio);
    if (l.qMinimo) v.push_back(Limite::QMinimo);
    if (l.margemRessonancia > 0) v.push_back(Limite::MargemRessonancia);
    return v;
}

Limites semLimite(Limites l, Limite sem) {
    switch (sem) {
        case Limite::DiametroExterior: l.diametroExterior_mm.reset(); break;
        case Limite::Comprimento: l.comprimento_mm.reset(); break;
        case Limite::Volume: l.volume_cm3.reset(); break;
        case Limite::Rcc: l.rcc_ohm.reset(); break;
        case Limite::Fio: l.fio_m.reset(); break;
        case Limite::QMinimo: l.qMinimo.reset(); break;
        case Limite::MargemRessonancia: l.margemRessonancia = 0; break;
    }
    return l;
}

double valorDoLimite(const Limites& l, Limite limite) {
    switch (limite) {
        case Limite::DiametroExterior: return l.diametroExterior_mm.value_or(0);
        case Limite::Comprimento: return l.comprimento_mm.value_or(0);
        case Limite::Volume: return l.volume_cm3.value_or(0);
        case Limite::Rcc: return l.rcc_ohm.value_or(0);
        case Limite::Fio: return l.fio_m.value_or(0);
        case Limite::QMinimo: return l.qMinimo.value_or(0);
        case Limite::MargemRessonancia: break;
    }
    return l.margemRessonancia;
}

bool cumpreLimites(const Candidato& c, const Pedido& pedido) {
    for (Limite l : limitesActivos(pedido.limites)) {
        const std::optional<double> m = medidaDoLimite(c, l, pedido);
        if (!m) {
            // No self-resonance stated: the margin cannot be checked, and
            // does not bind. No Q aparente: a minimum Q is not met.
            if (l == Limite::MargemRessonancia) continue;
            return false;
        }
        if (!medidaCumpre(l, *m, valorDoLimite(pedido.limites, l))) return false;
    }
    return true;
}

}  // namespace nuvelta::projecto
