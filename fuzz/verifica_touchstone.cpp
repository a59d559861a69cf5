// A measurement file from a network analyser, whatever its bytes: the
// reader either takes it whole, frequencies increasing and every value
// finite, or refuses it naming a line the text has, with nothing half-read;
// what it takes gives finite figures and fit; a file it takes, written again
// as one port, reads back the same.

#include <cmath>
#include <sstream>
#include <string>

#include "medicao.h"
#include "texto_bancada.h"
#include "touchstone.h"
#include "verificacao.h"

namespace nuvelta::fuzz {

namespace {

bool finito(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

bool finitoOuVazio(const std::optional<double>& x) { return !x || std::isfinite(*x); }

// The fit costs a few hundred evaluations of every point: only on short files.
constexpr std::size_t kPontosAjuste = 16;

}  // namespace

std::string verificaTouchstone(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 1) return {};
    const int portas = dados[0] % 3;                         // 0: from the first data line
    const auto ligacao = static_cast<bancada::Ligacao>((dados[0] / 3) % 3);
    const std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    std::size_t linhas = 1;
    for (char c : texto) linhas += c == '\n';

    const bancada::LeituraTouchstone r = bancada::leTouchstoneTexto(texto, portas);
    const bancada::Touchstone& t = r.dados;
    if (r.falha) {
        if (!t.frequencias_Hz.empty() || !t.valores.empty()) return "recusado mas com pontos";
        if (r.falha.linha > linhas) return "recusa numa linha que o texto não tem";
        if (redaccao::textoFalha(r.falha).empty()) return "recusa sem texto";
        return {};
    }
    if (t.portas != 1 && t.portas != 2) return "portas fora de 1 e 2";
    if (portas != 0 && t.portas != portas) return "portas diferentes das pedidas";
    if (t.frequencias_Hz.empty()) return "aceite sem pontos";
    if (t.valores.size() != t.frequencias_Hz.size() * static_cast<std::size_t>(t.portas * t.portas))
        return "número de valores errado";
    for (std::size_t i = 0; i < t.frequencias_Hz.size(); ++i) {
        if (!std::isfinite(t.frequencias_Hz[i]) || t.frequencias_Hz[i] < 0) return "frequência não finita ou negativa";
        if (i > 0 && !(t.frequencias_Hz[i] > t.frequencias_Hz[i - 1])) return "frequências não crescem";
    }
    for (const auto& v : t.valores) {
        if (!finito(v)) return "valor não finito aceite";
    }
    if (!(t.opcoes.resistencia_ohm > 0) || !std::isfinite(t.opcoes.resistencia_ohm)) return "resistência inválida";

    // A one-port S file written again reads back the same, to the bit.
    if (t.portas == 1 && t.opcoes.parametro == bancada::Parametro::S) {
        std::vector<std::complex<double>> s;
        for (std::size_t i = 0; i < t.frequencias_Hz.size(); ++i) s.push_back(bancada::valorAbsoluto(t, i, 0));
        std::ostringstream o;
        bancada::escreveTouchstoneS1p(o, {}, t.frequencias_Hz, s, t.opcoes.resistencia_ohm);
        const bancada::LeituraTouchstone de = bancada::leTouchstoneTexto(o.str(), 1);
        if (de.falha) return "escrito e relido recusado: " + redaccao::textoFalha(de.falha);
        if (de.dados.frequencias_Hz != t.frequencias_Hz || de.dados.valores != s) return "escrito e relido diferente";
    }

    if (!bancada::ligacaoPossivel(t, ligacao)) return {};
    const bancada::Impedancias z = bancada::impedancias(t, ligacao);
    for (const auto& v : z.Z) {
        if (!finito(v)) return "impedância não finita";
    }
    if (z.Z.size() > kPontosAjuste) return {};
    const double f = t.frequencias_Hz[t.frequencias_Hz.size() / 2];
    const bancada::FigurasMedidas m = bancada::figurasMedidas(z, f, 0.5);
    if (!finitoOuVazio(m.L_H) || !finitoOuVazio(m.f_ressonancia_Hz) || !finitoOuVazio(m.R_ohm) || !finitoOuVazio(m.Q))
        return "figura medida não finita";
    if (m.ajuste && !(std::isfinite(m.ajuste->L_H) && std::isfinite(m.ajuste->C_propria_F) &&
                      std::isfinite(m.ajuste->a) && std::isfinite(m.ajuste->b) &&
                      std::isfinite(m.ajuste->residuo_pct)))
        return "ajuste não finito";
    return {};
}

}  // namespace nuvelta::fuzz
