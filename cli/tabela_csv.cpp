#include "tabela_csv.h"

#include <csv.h>

#include <cstring>
#include <new>

namespace nuvelta {

namespace {

// Blanks belong to the field: a tag written " a " comes back " a ".
int nenhumBranco(unsigned char) { return 0; }

bool precisaAspas(std::string_view campo, char delimitador, bool primeiro) {
    // The table's first field starting with the bytes of a byte-order mark:
    // a reader would take them for the mark and drop them. Between quotes
    // they are the field's own.
    if (primeiro && campo.substr(0, 3) == "\xEF\xBB\xBF") return true;
    for (char c : campo) {
        if (c == delimitador || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

}  // namespace

LeitorCsv::LeitorCsv(char delimitador, AoRegisto aoRegisto, long primeiraLinha)
    : parser_(new csv_parser),
      aoRegisto_(std::move(aoRegisto)),
      linha_(primeiraLinha),
      // Fed from a later line, the bytes are not the table's start: a
      // byte-order mark there is no mark but the first cell's own bytes.
      bomVisto_(primeiraLinha > 1) {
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

bool LeitorCsv::utf8(const char* dados, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(dados[i]);
        if (continuacoes_ > 0) {
            if (b < minimo_ || b > maximo_) return false;
            --continuacoes_;
            minimo_ = 0x80;
            maximo_ = 0xBF;
            continue;
        }
        if (b < 0x80) continue;
        // The lead byte: how many bytes follow, and where the first of them
        // must fall so that no character is written too long, as a surrogate
        // or beyond U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            continuacoes_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            continuacoes_ = 2;
            if (b == 0xE0) minimo_ = 0xA0;
            if (b == 0xED) maximo_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            continuacoes_ = 3;
            if (b == 0xF0) minimo_ = 0x90;
            if (b == 0xF4) maximo_ = 0x8F;
        } else {
            return false;
        }
    }
    return true;
}

bool LeitorCsv::leLinha(const char* dados, std::size_t n) {
    if (!utf8(dados, n)) {
        return falhou("o texto não está em UTF-8 (uma folha de cálculo que exportou em "
                      "Windows-1252?); guarde a tabela como CSV UTF-8",
                      linha_);
    }
    // A record opens on the first line that is not blank. A blank line
    // outside a record is a record of no fields. The bytes come at most a
    // line at a time (a line may come in more than one piece).
    for (std::size_t i = 0; i < n && !linhaComTexto_; ++i) {
        if (dados[i] != '\n' && dados[i] != '\r') {
            linhaComTexto_ = true;
            if (inicioRegisto_ == 0) inicioRegisto_ = linha_;
        }
    }
    const bool fimDeLinha = n > 0 && dados[n - 1] == '\n';
    if (fimDeLinha && !linhaComTexto_ && inicioRegisto_ == 0) {
        campos_.clear();
        nCampos_ = 0;
        aoRegisto_(campos_, linha_);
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
    if (fimDeLinha) {
        ++linha_;
        linhaComTexto_ = false;
    }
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
    if (continuacoes_ > 0) {
        return falhou("o texto não está em UTF-8: acaba a meio de um carácter", linha_);
    }
    const long aberto = inicioRegisto_;
    if (csv_fini(parser_, aoCampo, aoFimRegisto, this) != 0) {
        return falhou("aspas abertas que não se fecham até ao fim da tabela",
                      aberto ? aberto : linha_);
    }
    return true;
}

void acrescentaCampo(std::string& linha, std::string_view campo, char delimitador, bool primeiro) {
    if (!precisaAspas(campo, delimitador, primeiro)) {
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
                       char delimitador, bool inicioDaTabela) {
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0) linha += delimitador;
        acrescentaCampo(linha, campos[i], delimitador, inicioDaTabela && i == 0);
    }
    linha += "\r\n";
}

}  // namespace nuvelta
