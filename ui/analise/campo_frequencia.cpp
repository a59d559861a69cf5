#include "analise/campo_frequencia.h"

#include "texto_numero.h"

namespace nuvelta::ui {

CampoFrequencia::CampoFrequencia(char separador, QWidget* parent) : QLineEdit(parent), separador_(separador) {}

LeituraFrequencia CampoFrequencia::leitura() const { return leFrequencia(text().toStdString(), unidade_Hz_); }

double CampoFrequencia::value() const {
    const LeituraFrequencia l = leitura();
    return l.hertz ? *l.hertz / unidade_Hz_ : 0;
}

void CampoFrequencia::setValue(double valor) {
    setText(QString::fromStdString(textoNumero(valor, separador_)));
    emit valorDefinido();
}

}  // namespace nuvelta::ui
