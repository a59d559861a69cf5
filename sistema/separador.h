#pragma once
// The decimal separator of the user's locale, found as the window does at
// start-up: "1,2" read by the locale's rules gives 12 (the comma groups
// digits: "ponto"), 1.2 (the comma is the decimal separator: "virgula") or
// neither (empty).

#include <QLocale>
#include <QString>
#include <optional>

namespace nuvelta {

// Reads a text as a number by the locale's rules, as a classic locale
// conversion does: the group separator is dropped, the decimal separator
// taken as such. Nothing when the text is no number there.
std::optional<double> converteNumeroLocal(const QLocale& locale, const QString& texto);

// "ponto", "virgula" or empty.
QString detectaSeparador(const QLocale& locale = QLocale());

// The decimal separator that number text uses: ',' for "virgula", '.' for
// "ponto"; with neither found, the locale's own when it is a comma, else '.'.
char caracterSeparador(const QString& Separador, const QLocale& locale = QLocale());

}  // namespace nuvelta
