#pragma once
// The four field texts nuvelta-calc takes must be texts the window's fields
// could hold: its keystroke filter lets through only the digits 0 to 9 and
// the decimal separators, so "1e3", "-10", " 10 " or "10mm" could never be
// typed there. Such a text is a usage error, not a number read by its
// leading digits; a text the fields could hold ("1,,2", "", ".5") is read
// as the window reads it.

#include <QString>
#include <QStringList>

namespace nuvelta {

// Only the digits 0 to 9, the point and the comma (the empty text included).
bool textoQueUmCampoAceita(const QString& texto);

// Why a text no field could hold is refused, naming neither the field nor
// the argument, and showing the text as given: "não pode ser \"1e3\": ...".
QString motivoTextoRecusado(const QString& texto);

// For the four field texts, in the order IndNAlt, Dnucleo, Dfio, EspComp: one
// Portuguese line for each text a field could not hold, naming the field and
// the argument and showing the text as given; empty when all four pass.
QStringList camposRecusados(const QStringList& textos);

// When an argument before "--" looks like a negative number ("-10", "-.5"),
// which the parser takes for options: a sentence on how to pass a text that
// begins with '-'. Empty otherwise.
QString dicaNumeroNegativo(const QStringList& argumentos);

}  // namespace nuvelta
