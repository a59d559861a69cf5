#include "frequencia.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace nuvelta {

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }
bool letra(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

// Blanks: spaces, tabs and the no-break space (U+00A0, as some keyboards and
// spreadsheets put between a number and its unit).
std::size_t branco(std::string_view t, std::size_t i) {
    if (i < t.size() && (t[i] == ' ' || t[i] == '\t')) return 1;
    if (t.substr(i, 2) == "\xC2\xA0") return 2;
    return 0;
}

std::string_view semBrancos(std::string_view t) {
    std::size_t a = 0;
    while (std::size_t n = branco(t, a)) a += n;
    t.remove_prefix(a);
    while (!t.empty()) {
        if (t.back() == ' ' || t.back() == '\t') {
            t.remove_suffix(1);
        } else if (t.size() >= 2 && t.substr(t.size() - 2) == "\xC2\xA0") {
            t.remove_suffix(2);
        } else {
            break;
        }
    }
    return t;
}

// The multiplier of a unit as typed; 0 when it is not one.
double multiplicador(std::string_view u) {
    if (u.size() >= 2 && u.substr(u.size() - 2) == "Hz") u.remove_suffix(2);
    else if (u.empty()) return 0;
    if (u.empty()) return 1;
    if (u.size() != 1) return 0;
    switch (u[0]) {
        case 'k': case 'K': return 1e3;
        case 'M': return 1e6;
        case 'G': case 'g': return 1e9;
        default: return 0;
    }
}

}  // namespace

LeituraFrequencia leFrequencia(std::string_view texto, double semUnidade_Hz) {
    LeituraFrequencia l;
    const std::string_view t = semBrancos(texto);
    const auto recusa = [&l](ErroFrequencia e) {
        l.hertz.reset();
        l.erro = e;
        return l;
    };
    if (t.empty()) return recusa(ErroFrequencia::Vazia);

    std::size_t i = 0;
    const bool negativa = t[0] == '-';
    if (t[0] == '+' || t[0] == '-') ++i;
    // The number: digits, then optionally a separator and more digits.
    std::string digitos;
    while (i < t.size() && digito(t[i])) digitos += t[i++];
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        digitos += '.';
        while (i < t.size() && digito(t[i])) digitos += t[i++];
    }
    if (digitos.empty() || digitos == ".") return recusa(ErroFrequencia::Forma);
    // "1e3", "1E-3": an exponent, which no field writes.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && digito(t[j])) return recusa(ErroFrequencia::Expoente);
    }
    while (std::size_t n = branco(t, i)) i += n;
    const std::string_view unidade = t.substr(i);
    l.unidade = std::string(unidade);
    l.comUnidade = !unidade.empty();
    double factor = semUnidade_Hz;
    if (!unidade.empty()) {
        factor = multiplicador(unidade);
        if (factor == 0) {
            if (unidade == "m" || unidade == "mHz") return recusa(ErroFrequencia::Mili);
            for (char c : unidade)
                if (!letra(static_cast<unsigned char>(c))) return recusa(ErroFrequencia::Forma);
            return recusa(ErroFrequencia::Unidade);
        }
    }

    if (digitos.front() == '.') digitos.insert(digitos.begin(), '0');
    if (digitos.back() == '.') digitos.pop_back();
    double valor = 0;  // by <charconv>, which no locale touches
    if (std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor).ec ==
        std::errc::result_out_of_range) {
        // Too many digits for a double: huge, unless every digit before the point is 0.
        const bool grande = digitos.substr(0, digitos.find('.')).find_first_not_of('0') != std::string::npos;
        valor = grande ? HUGE_VAL : 0.0;
    }
    valor *= factor;
    if (valor == 0) return recusa(ErroFrequencia::Zero);
    if (negativa) return recusa(ErroFrequencia::Negativa);
    if (!std::isfinite(valor) || valor > kFrequenciaMaxima_Hz) return recusa(ErroFrequencia::Alta);
    if (valor < kFrequenciaMinima_Hz) return recusa(ErroFrequencia::Baixa);
    l.hertz = valor;
    return l;
}

std::string motivoFrequencia(const LeituraFrequencia& l, std::string_view texto) {
    const std::string t = "\"" + std::string(semBrancos(texto)) + "\"";
    const char* const unidades = "Hz, kHz, MHz ou GHz, ou só k, M ou G";
    switch (l.erro) {
        case ErroFrequencia::Nenhum: return {};
        case ErroFrequencia::Vazia: return "falta a frequência";
        case ErroFrequencia::Forma:
            return "frequência inválida: " + t +
                   " (um número com ponto ou vírgula decimal e, se quiser, a unidade: " + unidades +
                   "; por exemplo 7.1M ou 7,1 MHz)";
        case ErroFrequencia::Expoente:
            return "frequência inválida: " + t + " (sem expoente: mil escreve-se 1000 ou 1k)";
        case ErroFrequencia::Mili:
            return "frequência inválida: " + t + " (m seria mili; para mega escreva M, por exemplo 7.1M)";
        case ErroFrequencia::Unidade:
            return "unidade desconhecida: \"" + l.unidade + "\" em " + t + " (" + unidades + ")";
        case ErroFrequencia::Zero: return "a frequência não pode ser zero";
        case ErroFrequencia::Negativa: return "a frequência não pode ser negativa";
        case ErroFrequencia::Alta: return "a frequência não pode passar de 100 GHz";
        case ErroFrequencia::Baixa: return "a frequência tem de ser pelo menos 1 Hz";
    }
    return {};
}

}  // namespace nuvelta
