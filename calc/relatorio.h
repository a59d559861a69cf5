#pragma once
// The report of one calculation, as the results panes print it.

#include <string>
#include <vector>

namespace nuvelta {

// One result line (it may hold CR LF and then prints as several lines).
struct Item {
    std::string Texto;
    bool Vermelho = false;  // print in red instead of black
};

struct Relatorio {
    std::string BlocoDados;   // the inputs, lines joined by CR LF, ending in CR LF + " "
    std::vector<Item> Itens;  // the result lines, in printing order
    bool AvisoForma = false;  // show the form-factor indicator after printing
};

inline constexpr const char* kCRLF = "\r\n";
inline constexpr const char* kCabecalhoDados = "DADOS:";
inline constexpr const char* kCabecalhoResultado = "RESULTADO:";

// "DADOS:", CR LF, BlocoDados, CR LF, "RESULTADO:", then CR LF + Texto for each item:
// the report as one text, without weight or colour.
std::string textoPlano(const Relatorio& r);

bool operator==(const Item& a, const Item& b);
bool operator==(const Relatorio& a, const Relatorio& b);

}  // namespace nuvelta
