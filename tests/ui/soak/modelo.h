#pragma once
// What the window should show during the soak run, kept by the test from the
// events it sends: the mode, the ring of results panes, the stored report
// and the form-factor indicator.

#include <QString>
#include <QStringList>
#include <array>

#include "relatorio.h"

namespace soak {

inline const QString kCRLF = QStringLiteral("\r\n");

// What the window should show, kept by the test from the events it sends.
struct Modelo {
    QString Calculo = QStringLiteral("CalcN");  // start-up selects Option2 and Option3
    QString Camadas = QStringLiteral("Calc1");
    int Contador = 0;
    QString Historico;
    std::array<QStringList, 3> paineis;  // lines each pane shows
    bool Frame2 = false;

    QString Modo() const {
        const bool n = Calculo == QLatin1String("CalcN");
        if (Camadas == QLatin1String("Calc1"))
            return n ? QStringLiteral("N1camada") : QStringLiteral("L1camada");
        return n ? QStringLiteral("NVcamadas") : QStringLiteral("LVcamadas");
    }

    void limpa() {
        Contador = 0;
        Historico.clear();
        for (QStringList& p : paineis) p.clear();
    }

    // The ring moves on: the leaving pane reprints the report before.
    void mostra(const nuvelta::Relatorio& r) {
        int Tent = Contador + 1;
        if (Tent == 4) Tent = 1;
        paineis[(Tent + 1) % 3] = Historico.split(kCRLF);
        Historico = QString::fromStdString(nuvelta::textoPlano(r));
        paineis[Tent - 1] = Historico.split(kCRLF);
        Contador = Tent;
        Frame2 = r.AvisoForma;
    }
};


}  // namespace soak
