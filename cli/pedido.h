#pragma once
// From the texts nuvelta-calc is given (a mode name, the four field texts and
// a unit name) to the Calculate command's request. A single coil on the
// command line and every row of a batch table go through here, so both refuse
// the same texts with the same words.

#include <QString>
#include <QStringList>
#include <optional>

#include "calcular.h"

namespace nuvelta {

struct PedidoMontado {
    std::optional<PedidoCalcular> pedido;  // empty when a text was refused
    QString erro;                          // why, in Portuguese, naming what was refused
    QStringList camposRecusados;           // a line for each field text no field could hold
};

// The unit's index in the window's list (H, mH, uH or µH, nH); -1 when unknown.
int indiceUnidade(const QString& unidade);

// The mode's name as the window writes it, for a name in any case; nullptr
// when it is none of the four.
const char* modoConhecido(const QString& modo);

// `textos`: IndNAlt, Dnucleo, Dfio, EspComp, as given. The request's decimal
// separator is left for the caller to set.
PedidoMontado montaPedido(const QString& modo, const QStringList& textos, const QString& unidade);

}  // namespace nuvelta
