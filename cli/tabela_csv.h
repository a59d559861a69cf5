#pragma once
// CSV tables over libcsv: a reader that takes the bytes as they come and hands
// over each record whole, with the line it began on, and the RFC 4180 writing
// of a record.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace nuvelta {

class LeitorCsv {
public:
    // `campos` holds the record's fields; `linha` is the line (from 1) it began on.
    // A blank line outside any record is handed over as a record of no fields,
    // so that the lines of the table can be followed one by one.
    using AoRegisto = std::function<void(const std::vector<std::string>& campos, long linha)>;

    // A field longer than this is taken for an unclosed quote swallowing the
    // rest of the table, not kept in memory.
    static constexpr std::size_t kMaximoCampo = std::size_t(1) << 20;

    // `primeiraLinha`: the number of the first line fed (after lines the
    // caller read itself; a byte-order mark is looked for only on line 1).
    LeitorCsv(char delimitador, AoRegisto aoRegisto, long primeiraLinha = 1);
    ~LeitorCsv();
    LeitorCsv(const LeitorCsv&) = delete;
    LeitorCsv& operator=(const LeitorCsv&) = delete;

    // The next bytes of the table (a UTF-8 byte-order mark at its very start
    // is skipped). False when they cannot be read as CSV, or are not UTF-8:
    // erro() says why and on which line; nothing more may be fed after that.
    bool le(const char* dados, std::size_t n);
    // The end of the table: hands over a last record without a line end.
    bool termina();
    const std::string& erro() const { return erro_; }

private:
    bool leLinha(const char* dados, std::size_t n);
    bool utf8(const char* dados, std::size_t n);
    bool falhou(const char* motivo, long linha);
    static void aoCampo(void* texto, std::size_t n, void* dados);
    static void aoFimRegisto(int terminador, void* dados);

    csv_parser* parser_;
    AoRegisto aoRegisto_;
    std::vector<std::string> campos_;
    std::size_t nCampos_ = 0;
    long linha_ = 1;            // the line being fed
    long inicioRegisto_ = 0;    // the line the open record began on; 0 when none is open
    bool linhaComTexto_ = false;  // the line being fed has more than line ends so far
    // UTF-8 checked as the bytes come: how many continuation bytes are still
    // due, and the range the next one must fall in.
    int continuacoes_ = 0;
    unsigned char minimo_ = 0x80, maximo_ = 0xBF;
    bool bomVisto_ = false;
    std::string inicio_;        // the first bytes, until the byte-order mark is ruled in or out
    std::string erro_;
};

// Appends one field to `linha`, quoted (quotes doubled) when it holds the
// delimiter, a quote or a line break, or when it is the table's very first
// field (`primeiro`) and starts with the bytes of a byte-order mark.
void acrescentaCampo(std::string& linha, std::string_view campo, char delimitador, bool primeiro = false);

// Appends a whole record ending in CR LF.
// `inicioDaTabela`: the record is the first bytes of the table written.
void acrescentaRegisto(std::string& linha, const std::vector<std::string>& campos,
                       char delimitador, bool inicioDaTabela = false);

}  // namespace nuvelta
