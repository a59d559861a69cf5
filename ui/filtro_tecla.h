#pragma once
// The keystroke rule of the four entry fields: given the typed character,
// the length of the field's whole text, the field's limit and the decimal
// separator found at start-up, the character passes, is replaced (with a
// beep) or is cancelled.

#include <QString>

namespace nuvelta::ui {

enum class AcaoTecla { Passa, Substitui, Cancela };

struct DecisaoTecla {
    AcaoTecla acao = AcaoTecla::Passa;
    QChar caracter;     // what the field receives when the character passes or is replaced
    bool beep = false;  // only a replacement beeps
};

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kDelete = 127;

// Separador is "virgula", "ponto" or empty (then only the limit applies).
DecisaoTecla filtraTecla(QChar typed, int comprimento, int limite, const QString& Separador);

// Text that reaches a field in one piece (pasted, or committed by an input
// method) goes through the same rule character by character, as if typed at
// the cursor: `comprimento` is the field's text length and `selecionados` the
// length of the selection that the first character replaces. Control
// characters are dropped.
struct TextoFiltrado {
    QString texto;
    bool beep = false;  // at least one separator was turned into the other
};
TextoFiltrado filtraTexto(const QString& texto, int comprimento, int selecionados, int limite,
                          const QString& Separador);

}  // namespace nuvelta::ui
