#include "inicio_tabela.h"

#include <QString>
#include <algorithm>

namespace nuvelta {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool emBranco(std::string_view linha) {
    return linha.find_first_not_of("\r\n") == std::string_view::npos;
}

std::string_view semFimDeLinha(std::string_view linha) {
    while (!linha.empty() && (linha.back() == '\n' || linha.back() == '\r')) linha.remove_suffix(1);
    return linha;
}

}  // namespace

std::string nomeNormal(std::string_view nome) {
    // Decomposed, an accented letter is its base letter and a mark to drop.
    const QString s = QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()))
                          .normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(s.size());
    for (QChar c : s)
        if (c.category() != QChar::Mark_NonSpacing) r += c;
    return r.trimmed().toCaseFolded().toStdString();
}

InicioTabela leInicioTabela(std::string_view texto, bool fimDaEntrada) {
    InicioTabela inicio;
    std::size_t p = 0;
    if (texto.size() < kBom.size() && kBom.substr(0, texto.size()) == texto && !fimDaEntrada) {
        return inicio;  // perhaps the start of a byte-order mark
    }
    if (texto.substr(0, kBom.size()) == kBom) p = kBom.size();
    bool primeira = true;
    while (true) {
        const auto fim = texto.find('\n', p);
        if (fim == std::string_view::npos && !fimDaEntrada) return inicio;
        const std::string_view linha =
            texto.substr(p, fim == std::string_view::npos ? std::string_view::npos : fim + 1 - p);
        if (linha.empty()) {  // the input ended before any header
            inicio.completo = true;
            return inicio;
        }
        const std::string_view conteudo = semFimDeLinha(linha);
        if (primeira && conteudo.size() == 5 && conteudo.substr(0, 4) == "sep=") {
            inicio.declarado = conteudo[4];
            inicio.antesDosRegistos = p + linha.size();
        } else if (!emBranco(linha)) {
            inicio.cabecalho = std::string(conteudo);
            inicio.completo = true;
            return inicio;
        }
        primeira = false;
        p += linha.size();
        if (fim == std::string_view::npos) {
            inicio.completo = true;
            return inicio;
        }
    }
}

std::vector<std::string> nomesDoCabecalho(std::string_view cabecalho, char delimitador) {
    std::vector<std::string> nomes;
    std::string nome;
    bool entreAspas = false;
    for (char c : cabecalho) {
        if (c == '"') {
            entreAspas = !entreAspas;
        } else if (c == delimitador && !entreAspas) {
            nomes.push_back(nomeNormal(nome));
            nome.clear();
        } else {
            nome += c;
        }
    }
    nomes.push_back(nomeNormal(nome));
    return nomes;
}

int nomesEncontrados(std::string_view cabecalho, char delimitador,
                     const std::vector<std::string>& procurados) {
    const std::vector<std::string> nomes = nomesDoCabecalho(cabecalho, delimitador);
    return static_cast<int>(std::count_if(procurados.begin(), procurados.end(), [&](const std::string& p) {
        return std::find(nomes.begin(), nomes.end(), p) != nomes.end();
    }));
}

char delimitadorDoCabecalho(std::string_view cabecalho, const std::vector<std::string>& procurados) {
    return nomesEncontrados(cabecalho, ';', procurados) > nomesEncontrados(cabecalho, ',', procurados)
               ? ';'
               : ',';
}

}  // namespace nuvelta
