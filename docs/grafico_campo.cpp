// Draws docs/campo.svg: the analysis's fast models against the field solution
// of the same coil (campo/campo_da_bobina.h) over a grid of coils, R_ac/R_dc
// and the inductance at frequency, as the analysis's deviation in per cent
// against the wire's diameter over the skin depth, with the analysis's own
// printed band as an error bar.
//   grafico_campo SAIDA.svg
// Also prints the worst deviations of each family, and the coils whose field
// solution lies outside the analysis's printed band.
//
// The grid: single layers of 0.5 mm wire on a 10 mm core (2, 3, 5, 10 and 20
// turns at a pitch of 1.1, 1.5 and 3 wire diameters) and layer windings of
// 0.5 mm wire (grade 1 enamel taken, as the analysis does) on a 10 mm core;
// d/δ 0.5, 1, 3, 10 and 20 through the frequency. Each field solution within
// kOrcamento_ms (layer windings kOrcamentoCamadas_ms); the coils it refuses
// are left out (and counted). It takes a minute or two.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analise.h"
#include "calcular.h"
#include "campo/campo_da_bobina.h"
#include "constantes.h"
#include "geometria.h"

namespace {

using namespace nuvelta;
using namespace nuvelta::analise;

// The field solution's budget: a single layer is solved on half its cells
// (its mirror symmetry), a layer winding on all of them.
constexpr double kOrcamento_ms = 2000;
constexpr double kOrcamentoCamadas_ms = 8000;
constexpr double kDeltas[] = {0.5, 1, 3, 10, 20};

// The families, each with its marker.
enum Familia { PoucasEspiras, DezOuMais, Camadas, kFamilias };
const char* const kNomeFamilia[kFamilias] = {"uma camada, menos de 10 espiras", "uma camada, 10 espiras ou mais",
                                             "várias camadas (2 a 4)"};
const char* const kCor[kFamilias] = {"#1F4E9A", "#B8620C", "#2E7D32"};

struct Ponto {
    Familia familia;
    std::string bobina;  // as the table names it
    double dDelta;
    double desvio;       // analysis / field − 1, %
    double baixo, alto;  // the analysis's band, as a deviation from the field, %
    double incertezaCampo;  // the field solution's own, %
    bool fora() const { return baixo > 0 || alto < 0; }
};

struct Resultado {
    std::vector<Ponto> R, L;
    int recusadas = 0, resolvidas = 0;
    std::vector<std::string> semR, semL;  // solved, but the analysis gives no figure
};

// A number as printf's "%.Nf" writes it in the C locale, by <charconv>, which
// no locale touches.
std::string num(double v, int casas) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, casas);
    return std::string(b, r.ptr);
}

// With a decimal comma, for the printed summary.
std::string virgula(double v, int casas) {
    std::string s = num(v, casas);
    for (char& ch : s)
        if (ch == '.') ch = ',';
    return s;
}

Grandezas relatorio(const char* modo, TextosCampos campos) {
    PedidoCalcular p;
    p.Modo = modo;
    p.Camadas = std::string(modo) == kModoL1camada ? kCamadasUma : kCamadasVarias;
    p.campos = std::move(campos);
    return calcular(p).grandezas.value_or(Grandezas{});
}

// One coil at every d/δ of the grid.
void compara(Resultado& res, Familia fam, const std::string& nome, const Grandezas& g) {
    const Geometria geo = geometriaDe(g);
    const BaseAnalise base = preparaAnalise(g, Condicoes{});
    const double d = base.dFio_m;
    for (double x : kDeltas) {
        const double delta = d / x;
        const double f = si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
        const Analise a = analisaEm(base, f);
        const RespostaCampo r = campoDaBobina(geo, d, f, fam == Camadas ? kOrcamentoCamadas_ms : kOrcamento_ms);
        if (!r.campo) {
            ++res.recusadas;
            continue;
        }
        ++res.resolvidas;
        const CampoDaBobina& c = *r.campo;
        auto poe = [&](std::vector<Ponto>& v, double analise, double campo, std::optional<double> u_pct,
                       double uCampo) {
            if (!u_pct || !(campo > 0)) return;
            const double u = *u_pct / 100;
            v.push_back({fam, nome, x, 100 * (analise / campo - 1), 100 * (analise * (1 - u) / campo - 1),
                         100 * (analise * (1 + u) / campo - 1), 100 * uCampo});
        };
        const std::string onde = nome + ", d/δ " + virgula(x, 1);
        if (!a.R_ca_ohm) res.semR.push_back(onde);
        if (!a.L_frequencia_H) res.semL.push_back(onde);
        if (a.R_ca_ohm) {
            const double Rfio = *a.R_ca_ohm - a.R_radiacao_ohm.value_or(0);
            poe(res.R, Rfio / a.R_cc_ohm, c.R_ohm / a.R_cc_ohm, a.incerteza_pct(Figura::RCA), c.incertezaR);
        }
        if (a.L_frequencia_H) poe(res.L, *a.L_frequencia_H, c.L_H, a.incerteza_pct(Figura::LFrequencia), c.incertezaL);
    }
}

Resultado calcula() {
    Resultado res;
    const double dFio = 0.5;  // mm
    for (int N : {2, 3, 5, 10, 20}) {
        for (double passo : {1.1, 1.5, 3.0}) {
            const std::string nome = std::to_string(N) + " espiras, passo " + virgula(passo, 1) + " d";
            compara(res, N < 10 ? PoucasEspiras : DezOuMais, nome,
                    relatorio(kModoL1camada, {std::to_string(N), "10", num(dFio, 1), num(N * passo * dFio, 3)}));
        }
    }
    // Layer windings: m layers of T turns (LVcamadas: the winding's height
    // m·d, the core, the wire and the width (T + ½)·d).
    const int camadas[][2] = {{3, 2}, {5, 2}, {10, 2}, {3, 3}, {5, 3}, {3, 4}, {5, 4}};
    for (const auto& c : camadas) {
        const int T = c[0], m = c[1];
        const std::string nome = std::to_string(m) + " camadas de " + std::to_string(T) + " espiras";
        compara(res, Camadas, nome,
                relatorio(kModoLVcamadas, {num(m * dFio, 3), "10", num(dFio, 1), num((T + 0.5) * dFio, 3)}));
    }
    return res;
}

// ---- The drawing ----------------------------------------------------------

constexpr double kLargura = 860, kEsq = 86, kDir = 610, kAlturaPainel = 300, kTopo = 90, kEntre = 80;
constexpr double kX0 = 0.35, kX1 = 30;

double px(double x) { return kEsq + (kDir - kEsq) * std::log10(x / kX0) / std::log10(kX1 / kX0); }

// Each family a little apart across, so the bars of one d/δ do not cover each other.
double pxPonto(const Ponto& p, int ordem, int total) {
    const double base = px(p.dDelta) + (static_cast<int>(p.familia) - 1) * 24.0;
    return base + (total > 1 ? (ordem - (total - 1) / 2.0) * (20.0 / total) : 0);
}

std::string texto(double x, double y, const std::string& t, const std::string& extra = "") {
    return "<text x=\"" + num(x, 1) + "\" y=\"" + num(y, 1) + "\"" + extra + ">" + t + "</text>\n";
}

std::string linha(double x1, double y1, double x2, double y2, const std::string& extra) {
    return "<line x1=\"" + num(x1, 1) + "\" y1=\"" + num(y1, 1) + "\" x2=\"" + num(x2, 1) + "\" y2=\"" + num(y2, 1) +
           "\"" + extra + "/>\n";
}

// A family's marker at (x, y): circle, square, triangle; filled where the
// field solution lies outside the printed band.
std::string marcador(Familia f, double x, double y, bool cheio) {
    const std::string cor = kCor[f];
    const std::string estilo = " fill=\"" + (cheio ? cor : std::string("#FFFFFF")) + "\" stroke=\"" + cor +
                               "\" stroke-width=\"1.5\"/>\n";
    switch (f) {
        case PoucasEspiras:
            return "<circle cx=\"" + num(x, 1) + "\" cy=\"" + num(y, 1) + "\" r=\"4\"" + estilo;
        case DezOuMais:
            return "<rect x=\"" + num(x - 3.5, 1) + "\" y=\"" + num(y - 3.5, 1) + "\" width=\"7\" height=\"7\"" + estilo;
        default:
            return "<polygon points=\"" + num(x, 1) + "," + num(y - 5, 1) + " " + num(x - 4.5, 1) + "," +
                   num(y + 3.5, 1) + " " + num(x + 4.5, 1) + "," + num(y + 3.5, 1) + "\"" + estilo;
    }
}

// A whole number of per cent for the scale: the smallest of 1, 2, 5 × 10ⁿ
// that keeps the axis to about eight steps.
double passoEscala(double amplitude) {
    for (double p : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (amplitude / p <= 8) return p;
    return 1000;
}

std::string painel(const std::vector<Ponto>& pontos, double topo, const std::string& titulo) {
    const double baixoPx = topo + kAlturaPainel;
    double lo = 0, hi = 0;
    for (const Ponto& p : pontos) {
        lo = std::min({lo, p.baixo, p.desvio});
        hi = std::max({hi, p.alto, p.desvio});
    }
    const double passo = passoEscala(hi - lo);
    lo = std::floor(lo / passo) * passo;
    hi = std::ceil(hi / passo) * passo;
    if (hi - lo < passo) hi = lo + passo;
    auto py = [&](double v) { return baixoPx - (baixoPx - topo) * (v - lo) / (hi - lo); };

    std::string s;
    s += texto(kEsq, topo - 10, titulo, " font-size=\"14\" font-weight=\"bold\"");
    for (double v = lo; v <= hi + passo / 2; v += passo) {
        s += linha(kEsq, py(v), kDir, py(v), v == 0 ? " stroke=\"#555555\"" : " stroke=\"#DDDDDD\"");
        s += texto(kEsq - 8, py(v) + 4, num(v, 0), " text-anchor=\"end\"");
    }
    for (double x : {0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0}) {
        s += linha(px(x), topo, px(x), baixoPx, " stroke=\"#EEEEEE\"");
        s += linha(px(x), baixoPx, px(x), baixoPx + 4, " stroke=\"#888888\"");
    }
    // The ticks at whole numbers only (no decimal comma on the axis): 0.5 is
    // named "½".
    s += texto(px(0.5), baixoPx + 18, "½", " text-anchor=\"middle\"");
    for (int x : {1, 2, 3, 5, 10, 20}) s += texto(px(x), baixoPx + 18, std::to_string(x), " text-anchor=\"middle\"");
    s += linha(kEsq, baixoPx, kDir, baixoPx, " stroke=\"#000000\"");
    s += linha(kEsq, topo, kEsq, baixoPx, " stroke=\"#000000\"");
    s += texto(kEsq - 52, (topo + baixoPx) / 2, "desvio da análise (%)",
               " text-anchor=\"middle\" transform=\"rotate(-90 " + num(kEsq - 52, 1) + " " +
                   num((topo + baixoPx) / 2, 1) + ")\"");

    // The points, in a fixed order: by d/δ, family, then as computed.
    for (double x : kDeltas) {
        for (int f = 0; f < kFamilias; ++f) {
            std::vector<const Ponto*> grupo;
            for (const Ponto& p : pontos)
                if (p.dDelta == x && p.familia == f) grupo.push_back(&p);
            for (std::size_t i = 0; i < grupo.size(); ++i) {
                const Ponto& p = *grupo[i];
                const double X = pxPonto(p, static_cast<int>(i), static_cast<int>(grupo.size()));
                const std::string cor = std::string(" stroke=\"") + kCor[f] + "\" stroke-opacity=\"0.55\"";
                s += linha(X, py(p.baixo), X, py(p.alto), cor);
                s += linha(X - 2, py(p.baixo), X + 2, py(p.baixo), cor);
                s += linha(X - 2, py(p.alto), X + 2, py(p.alto), cor);
                s += marcador(p.familia, X, py(p.desvio), p.fora());
            }
        }
    }
    return s;
}

std::string legenda(double x, double y) {
    std::string s;
    s += texto(x, y, "Família", " font-weight=\"bold\"");
    for (int f = 0; f < kFamilias; ++f) {
        const double yy = y + 22 + 22 * f;
        s += marcador(static_cast<Familia>(f), x + 8, yy - 4, false);
        s += texto(x + 22, yy, kNomeFamilia[f], " font-size=\"12\"");
    }
    double yy = y + 22 * (kFamilias + 1) + 12;
    s += linha(x + 8, yy - 14, x + 8, yy + 4, " stroke=\"#555555\"");
    s += linha(x + 6, yy - 14, x + 10, yy - 14, " stroke=\"#555555\"");
    s += linha(x + 6, yy + 4, x + 10, yy + 4, " stroke=\"#555555\"");
    s += texto(x + 22, yy - 4, "± impresso pela análise:", " font-size=\"12\"");
    s += texto(x + 22, yy + 11, "a barra cruza o zero quando", " font-size=\"12\"");
    s += texto(x + 22, yy + 26, "o campo está dentro da banda", " font-size=\"12\"");
    yy += 50;
    s += marcador(PoucasEspiras, x + 8, yy - 4, true);
    s += texto(x + 22, yy, "cheio: fora da banda", " font-size=\"12\"");
    yy += 30;
    s += texto(x, yy, "Fio de 500 µm, núcleo de 10 mm;", " font-size=\"11\" fill=\"#444444\"");
    s += texto(x, yy + 15, "uma camada: 2, 3, 5, 10 e 20 espiras,", " font-size=\"11\" fill=\"#444444\"");
    s += texto(x, yy + 30, "passo de 110, 150 e 300 % do fio.", " font-size=\"11\" fill=\"#444444\"");
    s += texto(x, yy + 45, "Várias camadas: esmalte de grau 1.", " font-size=\"11\" fill=\"#444444\"");
    s += texto(x, yy + 60, "Solução de campo: anéis coaxiais,", " font-size=\"11\" fill=\"#444444\"");
    s += texto(x, yy + 75, "orçamento de 2 s (camadas: 8 s).", " font-size=\"11\" fill=\"#444444\"");
    return s;
}

std::string desenho(const Resultado& res) {
    const double topo2 = kTopo + kAlturaPainel + kEntre;
    const double altura = topo2 + kAlturaPainel + 60;
    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kLargura, 0) + "\" height=\"" + num(altura, 0) +
         "\" viewBox=\"0 0 " + num(kLargura, 0) + " " + num(altura, 0) +
         "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    s += texto(kLargura / 2, 26, "Modelos rápidos da análise comparados com a solução de campo",
               " text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\"");
    s += texto(kLargura / 2, 46, "desvio = análise / solução de campo − 1, com a banda ± que a análise imprime",
               " text-anchor=\"middle\" font-size=\"12\" fill=\"#444444\"");
    s += painel(res.R, kTopo, "Resistência em alternada, R_ca / R_cc");
    s += painel(res.L, topo2, "Indutância à frequência, L(f)");
    s += texto((kEsq + kDir) / 2, topo2 + kAlturaPainel + 42,
               "diâmetro do cobre / profundidade pelicular (d/δ, escala logarítmica)", " text-anchor=\"middle\"");
    s += texto((kEsq + kDir) / 2, kTopo + kAlturaPainel + 42,
               "diâmetro do cobre / profundidade pelicular (d/δ, escala logarítmica)", " text-anchor=\"middle\"");
    s += legenda(kDir + 26, kTopo + 10);
    s += "</svg>\n";
    return s;
}

// The worst deviation of each family, and every point outside its band.
void resume(const char* figura, const std::vector<Ponto>& pontos) {
    std::printf("%s\n", figura);
    for (int f = 0; f < kFamilias; ++f) {
        const Ponto* pior = nullptr;
        int n = 0;
        for (const Ponto& p : pontos) {
            if (p.familia != f) continue;
            ++n;
            if (!pior || std::fabs(p.desvio) > std::fabs(pior->desvio)) pior = &p;
        }
        if (!pior) continue;
        const std::string linhaTexto = "  " + std::string(kNomeFamilia[f]) + " (" + std::to_string(n) +
                                       " pontos): pior " + virgula(pior->desvio, 1) + " % (" + pior->bobina +
                                       ", d/δ " + virgula(pior->dDelta, 1) + "; banda " + virgula(pior->baixo, 1) +
                                       " a " + virgula(pior->alto, 1) + " %)\n";
        std::fputs(linhaTexto.c_str(), stdout);
    }
    for (const Ponto& p : pontos) {
        if (!p.fora()) continue;
        const std::string t = "  fora da banda: " + p.bobina + ", d/δ " + virgula(p.dDelta, 1) + ": " +
                              virgula(p.desvio, 1) + " % (banda " + virgula(p.baixo, 1) + " a " +
                              virgula(p.alto, 1) + " %; incerteza do campo " + virgula(p.incertezaCampo, 1) +
                              " %)\n";
        std::fputs(t.c_str(), stdout);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Uso: grafico_campo SAIDA.svg\n", stderr);
        return 2;
    }
    const Resultado res = calcula();
    const std::string s = desenho(res);
    std::FILE* f = std::fopen(argv[1], "wb");
    bool escrito = f && std::fputs(s.c_str(), f) >= 0;
    if (f && std::fclose(f) != 0) escrito = false;
    if (!escrito) {
        std::fprintf(stderr, "grafico_campo: não foi possível escrever %s\n", argv[1]);
        return 1;
    }
    std::printf("%d soluções de campo, %d recusadas pelo orçamento\n", res.resolvidas, res.recusadas);
    resume("R_ca/R_cc", res.R);
    resume("L(f)", res.L);
    for (const std::string& b : res.semR) std::printf("sem R_ca da análise: %s\n", b.c_str());
    for (const std::string& b : res.semL) std::printf("sem L(f) da análise: %s\n", b.c_str());
    return 0;
}
