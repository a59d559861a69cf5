#pragma once
// Touchstone version 1 files, as network analysers save them: the reader
// (one-port and two-port, S, Y or Z parameters, RI/MA/DB, any reference
// resistance, frequencies in Hz/kHz/MHz/GHz, `!` comments, any blanks, CR LF)
// and the one-port writer. Plain C++17; the numbers never pass through a
// locale. A file is read whole or refused: the refusal names its line and
// what was expected there (texto_bancada.h words it).

#include <complex>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace nuvelta::bancada {

enum class Parametro { S, Y, Z };
enum class Formato { RI, MA, DB };

struct OpcoesTouchstone {
    double unidade_Hz = 1e9;        // GHz by default
    Parametro parametro = Parametro::S;
    Formato formato = Formato::MA;
    double resistencia_ohm = 50;
};

struct Touchstone {
    int portas = 1;
    OpcoesTouchstone opcoes;
    std::vector<double> frequencias_Hz;               // strictly increasing
    // portas² values a point, in the file's order (11; or 11, 21, 12, 22),
    // as given (Y and Z normalised to the reference resistance, as the
    // format has them).
    std::vector<std::complex<double>> valores;
};

// Why a file was refused.
enum class ErroTouchstone {
    Nenhum,
    SemOpcoes,             // a data line before any option line (or no option line at all)
    OpcaoDesconhecida,     // `palavra` in the option line is none of the format's words
    ParametroNaoSuportado, // H or G parameters (`palavra`)
    ResistenciaInvalida,   // R without a positive finite number after it
    NaoNumero,             // `palavra` is not a number
    NaoFinito,             // NaN or an infinity (`palavra`)
    ContagemErrada,        // `encontrados` numbers, `esperados` expected
    DuasPortasComoUma,     // a two-port line (9 numbers) in a file read as one-port
    UmaPortaComoDuas,      // a one-port line (3 numbers) in a file read as two-port
    FrequenciaNegativa,
    FrequenciaNaoCrescente,  // not above the line before's (`anterior_Hz`)
    SemPontos,             // no data at all
    PortasDesconhecidas,   // a name that is neither .s1p nor .s2p, and a first line of neither count
};

struct FalhaTouchstone {
    ErroTouchstone erro = ErroTouchstone::Nenhum;
    std::size_t linha = 0;         // 1-based; 0 for the whole file (no data, no option line)
    std::string palavra;           // the offending word, at most 40 bytes of it
    int encontrados = 0;
    int esperados = 0;
    double frequencia_Hz = 0;      // the line's frequency (FrequenciaNaoCrescente)
    double anterior_Hz = 0;
    explicit operator bool() const { return erro != ErroTouchstone::Nenhum; }
};

struct LeituraTouchstone {
    Touchstone dados;        // empty when refused
    FalhaTouchstone falha;
};

// The ports a file's name says: 1 for .s1p, 2 for .s2p (any case), 0 otherwise.
int portasDoNome(const std::string& nome);

// Reads a whole file from a stream, line by line (no copy of the file is
// kept). portas: 1 or 2, or 0 to take it from the first data line's count.
LeituraTouchstone leTouchstone(std::istream& entrada, int portas);
LeituraTouchstone leTouchstoneTexto(const std::string& texto, int portas);

// The value of one point as a complex number of the file's parameter (Y and
// Z made absolute: times or over the reference resistance).
std::complex<double> valorAbsoluto(const Touchstone& t, std::size_t ponto, int indice);

// Writes a one-port reflection file (`# Hz S RI R <r>`), with a comment
// header of lines (each written after "! ").
void escreveTouchstoneS1p(std::ostream& saida, const std::vector<std::string>& comentarios,
                          const std::vector<double>& frequencias_Hz,
                          const std::vector<std::complex<double>>& reflexoes, double resistencia_ohm = 50);

// A number as the files carry it: shortest text that reads back the same
// double, a point always, never locale-dependent.
std::string numeroTouchstone(double x);

}  // namespace nuvelta::bancada
