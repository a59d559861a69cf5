#include "tabela_csv.h"

#include <csv.h>

#include <cstring>
#include <new>

namespace nuvelta {

namespace {

// Blanks belong to the field: a tag written " a " comes back " a ".
int nenhumBranco(unsigned char) { return 0; }

bool precisaAspas(std::string_view campo, char delimitador) {
    for (char c : campo) {
        if (c == delimitador || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

LeitorCsv::LeitorCsv(char delimitador, AoRegisto aoRegisto)
    : parser_(new csv_parser), aoRegisto_(std::move(aoRegisto)) {
    if (csv_init(parser_, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        delete parser_;
        throw std::bad_alloc();
    }
    csv_set_delim(parser_, static_cast<unsigned char>(delimitador));
    csv_set_space_func(parser_, nenhumBranco);
}

LeitorCsv::~LeitorCsv() {
    csv_free(parser_);
    delete parser_;
}

void LeitorCsv::aoCampo(void* texto, std::size_t n, void* dados) {
    auto* l = static_cast<LeitorCsv*>(dados);
    const char* t = texto ? static_cast<const char*>(texto) : "";
    if (l->nCampos_ < l->campos_.size()) {
        l->campos_[l->nCampos_].assign(t, n);
    } else {
        l->campos_.emplace_back(t, n);
    }
    ++l->nCampos_;
}

void LeitorCsv::aoFimRegisto(int, void* dados) {
    auto* l = static_cast<LeitorCsv*>(dados);
    // The vector keeps its strings' buffers from record to record.
    if (l->campos_.size() > l->nCampos_) l->campos_.resize(l->nCampos_);
    const long linha = l->inicioRegisto_ ? l->inicioRegisto_ : l->linha_;
    l->nCampos_ = 0;
    l->inicioRegisto_ = 0;
    l->aoRegisto_(l->campos_, linha);
}

bool LeitorCsv::falhou(const char* motivo, long linha) {
    erro_ = "linha " + std::to_string(linha) + ": " + motivo;
    return false;
}

bool LeitorCsv::leLinha(const char* dados, std::size_t n) {
    // A record opens on the first line that is not blank (blank lines
    // between records are skipped). The bytes come at most a line at a time.
    if (inicioRegisto_ == 0) {
        for (std::size_t i = 0; i < n; ++i) {
            if (dados[i] != '\n' && dados[i] != '\r') {
                inicioRegisto_ = linha_;
                break;
            }
        }
    }
    const std::size_t lidos = csv_parse(parser_, dados, n, aoCampo, aoFimRegisto, this);
    if (lidos != n) {
        if (csv_error(parser_) == CSV_EPARSE) {
            return falhou("aspas fora do lugar (um campo entre aspas começa e acaba nelas, e "
                          "as aspas dentro dele escrevem-se duplicadas)",
                          linha_);
        }
        return falhou("memória insuficiente para ler a tabela", linha_);
    }
    if (csv_get_buffer_size(parser_) > kMaximoCampo) {
        return falhou("campo com mais de 1 MiB; faltará fechar umas aspas?",
                      inicioRegisto_ ? inicioRegisto_ : linha_);
    }
    if (n > 0 && dados[n - 1] == '\n') ++linha_;
    return true;
}

bool LeitorCsv::le(const char* dados, std::size_t n) {
    if (!erro_.empty()) return false;
    if (!bomVisto_) {
        while (n > 0 && inicio_.size() < 3) {
            inicio_ += *dados++;
            --n;
        }
        if (inicio_.size() < 3) return true;  // too early to tell
        bomVisto_ = true;
        const std::string inicio = inicio_ == "\xEF\xBB\xBF" ? std::string() : inicio_;
        inicio_.clear();
        if (!inicio.empty() && !le(inicio.data(), inicio.size())) return false;
    }
    // Fed one line at a time, so that each record is known by its line.
    while (n > 0) {
        const void* fim = std::memchr(dados, '\n', n);
        const std::size_t tamanho =
            fim ? static_cast<std::size_t>(static_cast<const char*>(fim) - dados) + 1 : n;
        if (!leLinha(dados, tamanho)) return false;
        dados += tamanho;
        n -= tamanho;
    }
    return true;
}

bool LeitorCsv::termina() {
    if (!erro_.empty()) return false;
    if (!bomVisto_) {
        bomVisto_ = true;
        const std::string inicio = inicio_;
        inicio_.clear();
        if (inicio != "\xEF\xBB\xBF" && !le(inicio.data(), inicio.size())) return false;
    }
    const long aberto = inicioRegisto_;
    if (csv_fini(parser_, aoCampo, aoFimRegisto, this) != 0) {
        return falhou("aspas abertas que não se fecham até ao fim da tabela",
                      aberto ? aberto : linha_);
    }
    return true;
}

void acrescentaCampo(std::string& linha, std::string_view campo, char delimitador) {
    if (!precisaAspas(campo, delimitador)) {
        linha += campo;
        return;
    }
    // Every quote doubled, the whole field between quotes.
    const std::size_t tamanho = csv_write(nullptr, 0, campo.data(), campo.size());
    const std::size_t antes = linha.size();
    linha.resize(antes + tamanho);
    csv_write(&linha[antes], tamanho, campo.data(), campo.size());
}

void acrescentaRegisto(std::string& linha, const std::vector<std::string>& campos,
                       char delimitador) {
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) linha += delimitador;
        acrescentaCampo(linha, campos[i], delimitador);
    }
    linha += "\r\n";
}

}  // namespace nuvelta
