#include "colunas_lote_entrada.h"

#include <QString>
#include <algorithm>

#include "inicio_tabela.h"

namespace nuvelta {

namespace {

constexpr std::array<const char*, kNumEntradas> kNomes{
    "modo", "indnalt", "dnucleo", "dfio", "espcomp", "unidade", "frequencia", "formador", "extremo",
    "cobre", "esmalte", "parede", "base"};

// What separates a column's name from a unit written after it.
bool antesDaUnidade(QChar c) {
    return c == u' ' || c == u'_' || c == u'(' || c == u'[' || c == u'-' || c == u'/' || c == u',';
}

// At most one edit (insertion, deletion, substitution, or two neighbours
// swapped) turns `a` into `b`, and they differ.
bool umaEdicao(const QString& a, const QString& b) {
    if (a == b) return false;
    const qsizetype na = a.size(), nb = b.size();
    if (std::abs(na - nb) > 1) return false;
    qsizetype i = 0;
    while (i < na && i < nb && a[i] == b[i]) ++i;
    if (na == nb) {
        if (QStringView(a).mid(i + 1) == QStringView(b).mid(i + 1)) return true;  // substitution
        return i + 1 < na && a[i] == b[i + 1] && a[i + 1] == b[i] &&
               QStringView(a).mid(i + 2) == QStringView(b).mid(i + 2);  // swap
    }
    // One more letter in the longer one, at i.
    return na > nb ? QStringView(a).mid(i + 1) == QStringView(b).mid(i)
                   : QStringView(a).mid(i) == QStringView(b).mid(i + 1);
}

QString comparavel(std::string_view nome) { return QString::fromStdString(nomeNormal(nome)); }

std::string mostrado(const std::string& nome) {
    constexpr std::size_t kMaximo = 60;
    return "\"" + (nome.size() > kMaximo ? nome.substr(0, kMaximo) + "…" : nome) + "\"";
}

// What to do with a name taken for a column with its unit.
std::string ondeVaiAUnidade(int coluna) {
    switch (coluna) {
        case kFrequencia: return " (a unidade escreve-se em cada célula, por exemplo 7,1 MHz)";
        case kIndNAlt: return " (a unidade da indutância vai na coluna unidade)";
        case kDnucleo: case kDfio: case kEspComp: case kCobre: case kParede: case kBase:
            return " (os comprimentos são sempre em mm)";
        default: return {};
    }
}

}  // namespace

const char* nomeEntrada(int coluna) { return kNomes.at(static_cast<std::size_t>(coluna)); }

std::optional<Palpite> palpiteColuna(std::string_view nome, int lidas) {
    const QString n = comparavel(nome);
    for (int c = 0; c < lidas; ++c) {
        const QString conhecido = QString::fromLatin1(kNomes[static_cast<std::size_t>(c)]);
        if (n.size() > conhecido.size() && n.startsWith(conhecido) && antesDaUnidade(n[conhecido.size()]))
            return Palpite{c, true};
    }
    for (int c = 0; c < lidas; ++c) {
        if (umaEdicao(n, QString::fromLatin1(kNomes[static_cast<std::size_t>(c)]))) return Palpite{c, false};
    }
    return std::nullopt;
}

CabecalhoLote leCabecalhoLote(const std::vector<std::string>& nomes, long linha, int lidas,
                              const std::vector<std::string>& saidas) {
    CabecalhoLote r;
    r.coluna.fill(-1);
    const std::string onde = "linha " + std::to_string(linha) + ": ";
    std::vector<std::string> comparaveis;
    for (const std::string& n : nomes) comparaveis.push_back(nomeNormal(n));
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        for (int c = 0; c < kNumEntradas; ++c) {
            if (comparaveis[i] != kNomes[static_cast<std::size_t>(c)]) continue;
            if (const int antes = r.coluna[static_cast<std::size_t>(c)]; antes >= 0) {
                r.erro = onde + "as colunas " + std::to_string(antes + 1) + " (" +
                         mostrado(nomes[static_cast<std::size_t>(antes)]) + ") e " + std::to_string(i + 1) +
                         " (" + mostrado(nomes[i]) + ") são ambas a coluna " + kNomes[static_cast<std::size_t>(c)] +
                         "; deixe só uma";
                return r;
            }
            r.coluna[static_cast<std::size_t>(c)] = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const std::string& n = comparaveis[i];
        const bool conhecida = std::find(std::begin(kNomes), std::end(kNomes), n) != std::end(kNomes) ||
                               std::any_of(saidas.begin(), saidas.end(),
                                           [&](const std::string& s) { return nomeNormal(s) == n; });
        if (conhecida) continue;
        const std::optional<Palpite> p = palpiteColuna(nomes[i], lidas);
        if (!p) continue;
        const std::string nome = kNomes[static_cast<std::size_t>(p->coluna)];
        r.erro = onde + "a coluna " + std::to_string(i + 1) + ", " + mostrado(nomes[i]) + ", parece ser " + nome +
                 (p->comUnidade ? " com a unidade no nome" + ondeVaiAUnidade(p->coluna) : std::string(" mal escrita")) +
                 "; chame-lhe " + nome + ", ou dê-lhe um nome que não se confunda com " + nome +
                 " se for outra coisa";
        return r;
    }
    return r;
}

}  // namespace nuvelta
