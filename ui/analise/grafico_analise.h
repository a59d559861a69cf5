#pragma once
// The plot of the analysis: Q, the apparent Q (what the user gets, with the
// self-resonance) and the reactance |X| of the coil against frequency, on a
// logarithmic frequency axis from a decade below the chosen frequency to past
// the self-resonance, with a marker at the chosen frequency and a line at the
// self-resonance. A multi-layer coil, whose Q and resonance are not known,
// gets the reactance alone. Axis values are in the units the axes name (kHz,
// MHz, Ω, kΩ, ...), chosen so that no label needs an exponent, and written
// with the window's decimal separator. The plot reads the analysis's own
// figures at each frequency; its text alternative (the accessible
// description) says what it shows and the markers' values.

#include <QChartView>
#include <QString>
#include <optional>
#include <vector>

#include "analise.h"
#include "analise/dados_grafico.h"
#include "grandezas.h"

class QLineSeries;
class QScatterSeries;
class QLogValueAxis;
class QValueAxis;

namespace nuvelta::ui {

class GraficoAnalise : public QChartView {
    Q_OBJECT

public:
    explicit GraficoAnalise(char separador, QWidget* parent = nullptr);

    // Draws the coil's curves around the conditions; `noPonto` is the
    // analysis at the chosen frequency.
    void mostra(const nuvelta::Grandezas& bobina, const nuvelta::analise::Condicoes& condicoes,
                const nuvelta::analise::Analise& noPonto);

    // The frequency span drawn, in hertz.
    double inicio_Hz() const { return inicio_Hz_; }
    double fim_Hz() const { return fim_Hz_; }
    // Hertz per unit of the frequency axis, ohms per unit of the reactance axis.
    double escalaFrequencia() const { return escalaF_; }
    double escalaReactancia() const { return escalaX_; }

    QLineSeries* serieQ() const { return q_; }
    QLineSeries* serieQAparente() const { return qAparente_; }
    QLineSeries* serieReactancia() const { return x_; }
    QScatterSeries* marcaFrequencia() const { return marcaF_; }
    // The vertical line at the self-resonance (on the reactance's axis).
    QLineSeries* linhaRessonancia() const { return linhaSrf_; }
    QValueAxis* eixoQ() const { return eixoQ_; }
    QLogValueAxis* eixoReactancia() const { return eixoX_; }
    // The frequency axis, in escalaFrequencia() hertz per unit; its base (10,
    // or 2 where a span is short) is where its labels fall.
    QLogValueAxis* eixoFrequencia() const { return eixoF_; }

    // The curves as numbers, one point per frequency drawn, in order.
    const std::vector<PontoGrafico>& pontos() const { return pontos_; }

    // Points per curve, besides those that close in on the resonance.
    static constexpr int kPontos = 120;

private:
    // The steps of mostra, in order.
    struct Escalas;
    const char* calculaPontos(const nuvelta::analise::BaseAnalise& base, double f,
                              const std::optional<double>& f0, bool disponivel);
    void desenhaCurvas(bool disponivel, Escalas& e);
    void poeMarcas(const nuvelta::analise::BaseAnalise& base, const nuvelta::analise::Analise& noPonto, double f,
                   bool disponivel, const Escalas& e);
    void ajustaEixos(const Escalas& e);
    void descreve(const nuvelta::analise::Condicoes& condicoes, const nuvelta::analise::Analise& noPonto,
                  bool comQ);
    QString descreveReactancia(double f0) const;
    void legendaInteira();

    char separador_;
    QLineSeries* q_;
    QLineSeries* qAparente_;
    QLineSeries* x_;
    QScatterSeries* marcaF_;
    QLineSeries* linhaSrf_;
    QLogValueAxis* eixoF_;
    QValueAxis* eixoQ_;
    QLogValueAxis* eixoX_;
    std::vector<PontoGrafico> pontos_;
    double inicio_Hz_ = 0;
    double fim_Hz_ = 0;
    double escalaF_ = 1;
    double escalaX_ = 1;
};

}  // namespace nuvelta::ui
