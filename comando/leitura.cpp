#include "leitura.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace nuvelta {

void pontovirg(std::string& NUM) {
    const auto virgula = NUM.find(',');
    if (virgula != std::string::npos) NUM[virgula] = '.';
}

bool textoVazio(const std::string& texto) {
    return texto.empty() || texto == "." || texto == ",";
}

bool textoZero(const std::string& texto) { return texto == "0"; }

double valorCampo(const std::string& texto) {
    std::string copia = texto;
    pontovirg(copia);

    // The leading number: digits, then optionally a point and more digits.
    // Digits are accumulated as text and converted once, so that the value
    // is the correctly rounded one for what was typed.
    std::string numero;
    std::size_t i = 0;
    auto digito = [&](std::size_t k) { return k < copia.size() && copia[k] >= '0' && copia[k] <= '9'; };
    while (digito(i)) numero += copia[i++];
    if (i < copia.size() && copia[i] == '.') {
        numero += copia[i++];
        while (digito(i)) numero += copia[i++];
    }
    if (numero.empty() || numero == ".") return 0;
    if (numero.front() == '.') numero.insert(numero.begin(), '0');
    if (numero.back() == '.') numero.pop_back();
    double valor = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (r.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: an integer part that is not all
        // zeros overflowed, anything else is too small to tell from 0.
        const auto ponto = numero.find('.');
        const auto inteiros = numero.substr(0, ponto);
        const bool grande = inteiros.find_first_not_of('0') != std::string::npos;
        return grande ? HUGE_VAL : 0.0;
    }
    return valor;
}

std::optional<double> leDecimal(std::string_view texto) {
    std::string numero;
    bool separador = false, digitos = false;
    for (char c : texto) {
        if (c >= '0' && c <= '9') {
            digitos = true;
            numero += c;
        } else if ((c == '.' || c == ',') && !separador) {
            separador = true;
            numero += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digitos) return std::nullopt;
    if (numero.front() == '.') numero.insert(numero.begin(), '0');
    if (numero.back() == '.') numero.pop_back();
    double valor = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (r.ec != std::errc() || r.ptr != numero.data() + numero.size() || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

}  // namespace nuvelta
