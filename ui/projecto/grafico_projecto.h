#pragma once
// The trade-off of a search: Q aparente against volume (logarithmic), the
// best coils as points, the Pareto front as a line through its coils, and
// the chosen coil marked. A click near a coil's point chooses it.

#include <QChartView>
#include <string>
#include <vector>

#include "projecto.h"

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace nuvelta::ui {

// A coil's figures in a line, as its tooltip on the plot shows them.
std::string figurasDoCandidato(const nuvelta::projecto::Candidato& c, char separador);

class GraficoProjecto : public QChartView {
    Q_OBJECT

public:
    // `separador`: the decimal separator of the numbers its text alternative
    // (a screen reader's description) gives.
    explicit GraficoProjecto(char separador = '.', QWidget* parent = nullptr);

    void mostra(const std::vector<nuvelta::projecto::Candidato>& melhores,
                const std::vector<nuvelta::projecto::Candidato>& frente);
    // Marks one coil (none: nothing marked).
    void marca(const nuvelta::projecto::Candidato* escolhido);

    QScatterSeries* serieMelhores() const { return melhores_; }
    QLineSeries* serieFrente() const { return frente_; }
    QScatterSeries* serieEscolhida() const { return escolhida_; }

signals:
    // A coil's point was clicked: from the best list (its index), or from the front.
    void melhorClicado(int indice);
    void frenteClicada(int indice);

private:
    void descreve();

    char separador_;
    QString descricao_;  // the front and the best, without the chosen coil
    QScatterSeries* melhores_;
    QLineSeries* frente_;
    QScatterSeries* pontosFrente_;
    QScatterSeries* escolhida_;
    QLogValueAxis* eixoVolume_;
    QValueAxis* eixoQ_;
    std::vector<QPointF> pontosMelhores_, pontosDaFrente_;
};

}  // namespace nuvelta::ui
