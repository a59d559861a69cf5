#pragma once
// A number field of the analysis window: the copper's diameter, a tube's
// wall (the frequency has a field of its own, campo_frequencia.h). A number with the
// point or the comma as its decimal separator, whatever the locale (as the
// main window's fields and nuvelta-calc's options read them): "7,1" and "7.1"
// are both 7.1, never 71. Anything else is not let in. The number is shown
// with the window's separator; the minimum, where it has words of its own
// ("varão maciço"), as those words, to a screen reader too.

#include <QDoubleSpinBox>

namespace nuvelta::ui {

class CampoDecimal : public QDoubleSpinBox {
    Q_OBJECT

public:
    // `separador`: '.' or ',', as the window writes numbers; `decimais`: the
    // decimals a number may have.
    explicit CampoDecimal(char separador, QWidget* parent = nullptr, int decimais = kDecimais);

    QValidator::State validate(QString& texto, int& posicao) const override;
    double valueFromText(const QString& texto) const override;
    QString textFromValue(double valor) const override;

    // The decimals a number may have, unless the field says otherwise.
    static constexpr int kDecimais = 3;

private:
    char separador_;
};

}  // namespace nuvelta::ui
