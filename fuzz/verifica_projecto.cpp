#include "verificacao.h"

#include <cmath>

#include "analise.h"
#include "calcular.h"
#include "criterios.h"
#include "fios.h"
#include "projecto.h"

namespace nuvelta::fuzz {

namespace {

namespace pj = nuvelta::projecto;

struct Leitor {
    const std::uint8_t* dados;
    std::size_t tamanho, i = 0;
    unsigned byte() { return i < tamanho ? dados[i++] : 0u; }
    // A value spread over [minimo, maximo] in the logarithm.
    double escala(double minimo, double maximo) { return minimo * std::pow(maximo / minimo, byte() / 255.0); }
};

std::string verificaCandidato(const pj::Candidato& c, const pj::Pedido& p) {
    const TextosCampos& t = c.entradas;
    if (t.IndNAlt.size() > 4 || t.Dnucleo.size() > 5 || t.Dfio.size() > 4 || t.EspComp.size() > 5)
        return "um texto não cabe no seu campo";
    for (const std::string* s : {&t.IndNAlt, &t.Dnucleo, &t.Dfio, &t.EspComp})
        if (s->empty() || s->find_first_not_of("0123456789.") != std::string::npos) return "texto inválido: " + *s;
    PedidoCalcular pc;
    pc.Modo = c.modo;
    pc.Camadas = c.modo == kModoL1camada ? kCamadasUma : kCamadasVarias;
    pc.campos = t;
    const RespostaCalcular r = calcular(pc);
    if (!r.relatorio || !r.grandezas) return "os textos não dão relatório";
    const analise::Analise a = analise::analisa(*r.grandezas, pj::condicoesDoCandidato(c, p.condicoes));
    const double L = a.L_frequencia_H.value_or(a.L_exacta_H);
    if (!(std::fabs(L / p.indutancia_H - 1) <= 0.005)) return "fora do alvo";
    if (a.Q != c.Q || a.Q_aparente != c.Q_aparente || a.R_cc_ohm != c.R_cc_ohm)
        return "as figuras não são as da análise dos textos";
    if (!pj::cumpreLimites(c, p)) return "um limite não se cumpre";
    return {};
}

}  // namespace

std::string verificaProjecto(const std::uint8_t* dados, std::size_t tamanho) {
    Leitor l{dados, tamanho};
    pj::Pedido p;
    p.indutancia_H = 1e-9 * std::pow(1e6, (l.byte() * 256 + l.byte()) / 65535.0);  // 1 nH … 1 mH
    p.condicoes.frequencia_Hz = l.escala(10e3, 300e6);
    const unsigned o = l.byte();
    p.objectivo = o % 3 == 0 ? pj::Objectivo::Q : o % 3 == 1 ? pj::Objectivo::Volume : pj::Objectivo::Fio;
    p.fios = pj::fiosMetricos({l.escala(0.02, 3), l.escala(0.02, 3)}, 1 + static_cast<int>(o / 3 % 3));
    p.grelhas.nucleos_mm = {l.escala(0.5, 200)};
    p.grelhas.razoesPasso = {1 + l.byte() / 64.0};
    p.variasCamadas = false;
    p.refinar = false;
    p.tarefas = 1;
    p.melhores = 3;
    const unsigned bandeiras = l.byte();
    if (bandeiras & 1) p.limites.diametroExterior_mm = l.escala(1, 300);
    if (bandeiras & 2) p.limites.comprimento_mm = l.escala(1, 300);
    if (bandeiras & 4) p.limites.volume_cm3 = l.escala(0.01, 1000);
    if (bandeiras & 8) p.limites.rcc_ohm = l.escala(0.001, 100);
    if (bandeiras & 16) p.limites.fio_m = l.escala(0.01, 100);
    if ((bandeiras & 32) || p.objectivo == pj::Objectivo::Volume) p.limites.qMinimo = l.escala(1, 1000);
    if (bandeiras & 64) p.limites.margemRessonancia = l.escala(1, 100);

    const pj::Resultado r = pj::procura(p);
    for (const pj::Candidato& c : r.melhores)
        if (std::string f = verificaCandidato(c, p); !f.empty()) return "melhores: " + f;
    for (const pj::Candidato& c : r.pareto)
        if (std::string f = verificaCandidato(c, p); !f.empty()) return "pareto: " + f;
    if (r.melhores.empty() && !r.impedimento)
        return "sem bobinas e sem razão";
    return {};
}

}  // namespace nuvelta::fuzz
