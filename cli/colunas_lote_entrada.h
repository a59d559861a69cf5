#pragma once
// The columns a batch table is read from, and how its header's names are
// matched to them: as people write them in a spreadsheet, in any case, with
// blanks around them and with or without accents ("Frequência" is
// frequencia). A name that is none of the known columns but close to one of
// the columns read (one letter away, or the name with a unit: "dfios",
// "frequencia (MHz)") is taken for a mistake, not carried through unread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvelta {

// The input columns; the first five are required, the ones from kFrequencia
// on count only with --analise.
enum EntradaLote {
    kModo, kIndNAlt, kDnucleo, kDfio, kEspComp,
    kUnidade, kFrequencia, kFormador, kExtremo, kCobre, kEsmalte, kParede, kBase, kNumEntradas
};
inline constexpr int kNumObrigatorias = kUnidade;

// The column's name as the header writes it when normalised ("dfio").
const char* nomeEntrada(int coluna);

// The input column among the first `lidas` (those the batch reads) whose name
// `nome` (compared as nomeNormal() compares names) is close to without being it: one insertion, deletion, substitution or swap of neighbours
// away, or the name followed by a unit ("dfio (mm)", "frequencia_MHz").
struct Palpite {
    int coluna;            // the input column guessed
    bool comUnidade;       // the name with a unit, rather than a letter away
};
std::optional<Palpite> palpiteColuna(std::string_view nome, int lidas = kNumEntradas);

// The header matched: each input column's index in the header (-1: absent),
// or why the header is refused (a column given twice, a name taken for a
// mistake of one of the first `lidas` columns), beginning with "linha N: ". `saidas` are the names of the
// columns the batch writes, which a table made by it may hold again and
// which are never taken for mistakes.
struct CabecalhoLote {
    std::array<int, kNumEntradas> coluna{};
    std::string erro;
};
CabecalhoLote leCabecalhoLote(const std::vector<std::string>& nomes, long linha, int lidas,
                              const std::vector<std::string>& saidas);

}  // namespace nuvelta
