// Draws docs/precisao.svg: how far the single-layer formula is from the exact
// current-sheet inductance (Nagaoka), against the coil's length over diameter.
//   grafico_precisao SAIDA.svg
// Also prints the largest deviations, over the whole range and over the
// recommended form factors.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "formula_uma_camada.h"
#include "indutancia/folha_rosa.h"

namespace {

using nuvelta::indutanciaUmaCamada;

// Relative deviation, in per cent, for length over diameter c.
double desvioPercento(double c) {
    const double N = 37, R = 0.0125, Comp = c * 2 * R;
    return 100 * (indutanciaUmaCamada(N, R, Comp) / nuvelta::analise::indutanciaLamina(2 * R, Comp, N) - 1);
}

// The drawing: length over diameter 0.01 to 100 on a log scale across,
// deviation 0 to 0.12 % up.
constexpr double kLargura = 760, kAltura = 440;
constexpr double kEsq = 78, kDir = 730, kCima = 70, kBaixo = 370;
constexpr double kC0 = 0.01, kC1 = 100, kYMax = 0.12;

double px(double c) {
    return kEsq + (kDir - kEsq) * std::log10(c / kC0) / std::log10(kC1 / kC0);
}
double py(double d) { return kBaixo - (kBaixo - kCima) * d / kYMax; }

// A number as printf's "%.Nf" or "%.Ng" writes it in the C locale, by
// <charconv>, which no locale touches.
std::string num(const char* formato, double v) {
    const int casas = formato[2] - '0';
    const auto modo = formato[3] == 'g' ? std::chars_format::general : std::chars_format::fixed;
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v, modo, casas);
    return std::string(b, r.ptr);
}

// A number with a decimal comma, for the Portuguese labels.
std::string virgula(const char* formato, double v) {
    std::string s = num(formato, v);
    for (char& ch : s)
        if (ch == '.') ch = ',';
    return s;
}

std::string texto(double x, double y, const std::string& t, const std::string& extra = "") {
    return "<text x=\"" + num("%.1f", x) + "\" y=\"" + num("%.1f", y) + "\"" + extra + ">" + t +
           "</text>\n";
}

std::string linha(double x1, double y1, double x2, double y2, const char* extra) {
    return "<line x1=\"" + num("%.1f", x1) + "\" y1=\"" + num("%.1f", y1) + "\" x2=\"" +
           num("%.1f", x2) + "\" y2=\"" + num("%.1f", y2) + "\"" + extra + "/>\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Uso: grafico_precisao SAIDA.svg\n", stderr);
        return 2;
    }

    // The curve, and the largest deviations over the range and the band.
    std::vector<std::pair<double, double>> pontos;
    double maxTudo = -1, cMaxTudo = 0, maxFaixa = -1, minFaixa = 1, minTudo = 1;
    const int n = 800;
    for (int i = 0; i <= n; ++i) {
        const double c = kC0 * std::pow(kC1 / kC0, double(i) / n);
        const double d = desvioPercento(c);
        pontos.emplace_back(c, d);
        minTudo = std::min(minTudo, d);
        if (d > maxTudo) {
            maxTudo = d;
            cMaxTudo = c;
        }
        if (c >= 0.5 && c <= 2) {
            maxFaixa = std::max(maxFaixa, d);
            minFaixa = std::min(minFaixa, d);
        }
    }
    for (double c : {0.5, 2.0}) {
        maxFaixa = std::max(maxFaixa, desvioPercento(c));
        minFaixa = std::min(minFaixa, desvioPercento(c));
    }

    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num("%.0f", kLargura) +
         "\" height=\"" + num("%.0f", kAltura) + "\" viewBox=\"0 0 " + num("%.0f", kLargura) +
         " " + num("%.0f", kAltura) +
         "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"13\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    s += texto(kLargura / 2,
               26, "Fórmula de uma camada comparada com a lâmina de corrente exacta (Nagaoka)",
               " text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\"");
    s += texto(kLargura / 2, 46,
               "Single-layer formula against the exact current-sheet inductance (Nagaoka)",
               " text-anchor=\"middle\" font-size=\"13\" fill=\"#444444\"");

    // The recommended form factors, length 0.5 to 2 diameters.
    s += "<rect x=\"" + num("%.1f", px(0.5)) + "\" y=\"" + num("%.1f", kCima) + "\" width=\"" +
         num("%.1f", px(2) - px(0.5)) + "\" height=\"" + num("%.1f", kBaixo - kCima) +
         "\" fill=\"#D8EED8\"/>\n";
    s += texto((px(0.5) + px(2)) / 2, kCima + 16, "0,5 – 2", " text-anchor=\"middle\" fill=\"#2E6B2E\"");
    s += texto((px(0.5) + px(2)) / 2, kCima + 31, "recomendado",
               " text-anchor=\"middle\" fill=\"#2E6B2E\" font-size=\"11\"");
    s += texto((px(0.5) + px(2)) / 2, kCima + 44, "recommended",
               " text-anchor=\"middle\" fill=\"#2E6B2E\" font-size=\"11\"");

    // Grid and axes.
    for (int k = 0; k <= 6; ++k) {
        const double d = k * 0.02;
        s += linha(kEsq, py(d), kDir, py(d), " stroke=\"#DDDDDD\"");
        s += texto(kEsq - 8, py(d) + 4, virgula("%.2f", d), " text-anchor=\"end\"");
    }
    for (int decada = -2; decada <= 2; ++decada) {
        const double c = std::pow(10.0, decada);
        s += linha(px(c), kCima, px(c), kBaixo, " stroke=\"#DDDDDD\"");
        s += texto(px(c), kBaixo + 18, virgula(decada < 0 ? "%.2g" : "%.0f", c),
                   " text-anchor=\"middle\"");
        if (decada < 2) {
            for (int m = 2; m <= 9; ++m) {
                s += linha(px(m * c), kBaixo, px(m * c), kBaixo + 4, " stroke=\"#888888\"");
            }
        }
    }
    s += linha(kEsq, kBaixo, kDir, kBaixo, " stroke=\"#000000\"");
    s += linha(kEsq, kCima, kEsq, kBaixo, " stroke=\"#000000\"");
    s += texto((kEsq + kDir) / 2, kBaixo + 40,
               "comprimento / diâmetro da bobina — coil length / diameter",
               " text-anchor=\"middle\"");
    s += texto(22, (kCima + kBaixo) / 2, "desvio — deviation (%)",
               " text-anchor=\"middle\" transform=\"rotate(-90 22 " +
                   num("%.1f", (kCima + kBaixo) / 2) + ")\"");

    // The bound the test holds the formula to.
    s += linha(kEsq, py(0.1), kDir, py(0.1), " stroke=\"#B03030\" stroke-dasharray=\"6 4\"");
    s += texto(kDir - 4, py(0.1) - 6, "limite do teste — test bound 0,1 %",
               " text-anchor=\"end\" fill=\"#B03030\" font-size=\"12\"");

    // The curve.
    s += "<polyline fill=\"none\" stroke=\"#1F4E9A\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        if (i) s += i % 8 == 0 ? "\n" : " ";
        s += num("%.2f", px(pontos[i].first)) + "," + num("%.2f", py(pontos[i].second));
    }
    s += "\"/>\n";

    // Its peak.
    s += "<circle cx=\"" + num("%.1f", px(cMaxTudo)) + "\" cy=\"" + num("%.1f", py(maxTudo)) +
         "\" r=\"3.5\" fill=\"#1F4E9A\"/>\n";
    s += texto(px(cMaxTudo) + 40, py(maxTudo) + 12, "máx. " + virgula("%.3f", maxTudo) + " %",
               " fill=\"#1F4E9A\"");
    s += texto(px(cMaxTudo) + 40, py(maxTudo) + 26, "em / at " + virgula("%.2f", cMaxTudo),
               " fill=\"#1F4E9A\" font-size=\"11\"");
    s += "</svg>\n";

    std::FILE* f = std::fopen(argv[1], "wb");
    bool escrito = f && std::fputs(s.c_str(), f) >= 0;
    if (f && std::fclose(f) != 0) escrito = false;
    if (!escrito) {
        std::fprintf(stderr, "grafico_precisao: não foi possível escrever %s\n", argv[1]);
        return 1;
    }
    const std::string resumo = "0,01 a 100: " + virgula("%.4f", minTudo) + " % a " + virgula("%.4f", maxTudo) +
                               " % (máximo em comprimento/diâmetro " + virgula("%.3f", cMaxTudo) +
                               ")\n0,5 a 2:    " + virgula("%.4f", minFaixa) + " % a " +
                               virgula("%.4f", maxFaixa) + " %\n";
    std::fputs(resumo.c_str(), stdout);
    return 0;
}
