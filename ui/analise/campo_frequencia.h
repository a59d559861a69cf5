#pragma once
// The analysis window's frequency: a text, read as nuvelta-calc reads
// --frequencia (comando/frequencia.h), where a number alone is in the unit of
// the list beside the field and a unit typed after it wins ("7,1", "7,1 MHz",
// "455k"). What is typed stays as typed, never cut or refused keystroke by
// keystroke: a text that is not a frequency is said to be so beside the field.

#include <QLineEdit>
#include <optional>

#include "frequencia.h"

namespace nuvelta::ui {

class CampoFrequencia : public QLineEdit {
    Q_OBJECT

public:
    // `separador`: '.' or ',', as the window writes numbers.
    explicit CampoFrequencia(char separador, QWidget* parent = nullptr);

    // Hertz in a unit of the list beside the field (1e3: kHz, 1e6: MHz).
    void defineUnidade(double unidade_Hz) { unidade_Hz_ = unidade_Hz; }
    double unidade() const { return unidade_Hz_; }

    // The text read: the frequency in hertz, or why there is none.
    LeituraFrequencia leitura() const;
    // The number, in the list's unit, of the frequency the text stands for;
    // 0 when it stands for none.
    double value() const;
    // Writes `valor`, in the list's unit, as a number with the window's
    // separator, and says so (valorDefinido) as Enter does.
    void setValue(double valor);

signals:
    void valorDefinido();

private:
    char separador_;
    double unidade_Hz_ = 1e6;
};

}  // namespace nuvelta::ui
