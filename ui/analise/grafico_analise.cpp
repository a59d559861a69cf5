#include "analise/grafico_analise.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "curva_frequencia.h"
#include "texto_analise.h"

namespace nuvelta::ui {

namespace {

namespace an = nuvelta::analise;

constexpr double kTecto = 1e9;
const QString kFormatoLog = QStringLiteral("%.10g");

struct Unidade {
    double factor;
    const char* nome;
};

// The largest unit in which `minimo` is at least 0.001: the axis's labels,
// powers of ten written to ten significant digits, need no exponent from
// there up to 10⁹ (kTecto).
Unidade unidadePara(double minimo, std::initializer_list<Unidade> unidades) {
    Unidade escolhida = *unidades.begin();
    for (const Unidade& u : unidades)
        if (u.factor <= minimo * 1000) escolhida = u;
    return escolhida;
}

// The frequency axis's unit: the one in which the chosen frequency reads
// from 1 to below 1000 (MHz from 1 MHz to 999 MHz), so that the labels
// around its marker read so too.
Unidade unidadeDaFrequencia(double f) {
    return unidadePara(f / 1000, {{1, "Hz"}, {1e3, "kHz"}, {1e6, "MHz"}, {1e9, "GHz"}});
}

// The logarithmic axis's base: labels fall on its powers. Ten where the span
// holds three decades' labels or more; two otherwise (2, 4, 8, 16, 32 where
// ten would label 10 alone), so that a value can always be read.
double baseDoEixo(double inicio, double fim) {
    const int decadas = static_cast<int>(std::floor(std::log10(fim) + 1e-9) - std::ceil(std::log10(inicio) - 1e-9)) + 1;
    return decadas >= 3 ? 10 : 2;
}

// Moves the series's vertical scale from one axis to the other.
void poeNoEixo(QAbstractSeries* serie, QAbstractAxis* novo, QAbstractAxis* antigo) {
    const QList<QAbstractAxis*> eixos = serie->attachedAxes();
    if (eixos.contains(antigo)) serie->detachAxis(antigo);
    if (!eixos.contains(novo)) serie->attachAxis(novo);
}

// The axes' numbers with the window's separator, never grouped, whatever
// the locale.
QLocale localeDosNumeros(char separador) {
    QLocale l = separador == ',' ? QLocale(QLocale::Portuguese, QLocale::Portugal) : QLocale::c();
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

QLineSeries* curva(const QString& nome, const QColor& cor, Qt::PenStyle estilo = Qt::SolidLine) {
    auto* s = new QLineSeries;
    s->setName(nome);
    QPen caneta(cor, 2);
    caneta.setStyle(estilo);
    s->setPen(caneta);
    return s;
}

}  // namespace

// Built with its chart: a view made without one makes a default chart, which
// setChart() would release and leave to leak.
GraficoAnalise::GraficoAnalise(char separador, QWidget* parent)
    : QChartView(new QChart, parent), separador_(separador) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 280);
    // Reached with Tab, for its text alternative; the frame shows the focus.
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QChartView { border: 2px solid transparent; }"
                                 "QChartView:focus { border: 2px solid palette(highlight); }"));
    QChart* grafico = chart();
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(localeDosNumeros(separador));
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setMargins(QMargins(4, 4, 4, 4));

    q_ = curva(QStringLiteral("Q"), QColor(0x80, 0x00, 0x00));
    qAparente_ = curva(QStringLiteral("Q aparente"), QColor(0xE0, 0x70, 0x00), Qt::DashLine);
    x_ = curva(QStringLiteral("|X|"), QColor(0x1F, 0x4E, 0x9A));
    linhaSrf_ = curva(QStringLiteral("ressonância"), QColor(0xFF, 0x00, 0x00), Qt::DotLine);
    marcaF_ = new QScatterSeries;
    marcaF_->setName(QStringLiteral("frequência"));
    marcaF_->setMarkerSize(10);
    marcaF_->setColor(QColor(0x00, 0x80, 0x00));
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(q_), static_cast<QAbstractSeries*>(qAparente_),
                               static_cast<QAbstractSeries*>(x_), static_cast<QAbstractSeries*>(linhaSrf_),
                               static_cast<QAbstractSeries*>(marcaF_)})
        grafico->addSeries(s);

    eixoF_ = new QLogValueAxis;
    eixoF_->setLabelFormat(kFormatoLog);
    eixoF_->setMinorTickCount(8);
    eixoQ_ = new QValueAxis;
    eixoQ_->setLabelFormat(QStringLiteral("%.0f"));
    eixoQ_->setTitleText(QStringLiteral("Q"));
    eixoX_ = new QLogValueAxis;
    eixoX_->setLabelFormat(kFormatoLog);
    grafico->addAxis(eixoF_, Qt::AlignBottom);
    grafico->addAxis(eixoQ_, Qt::AlignLeft);
    grafico->addAxis(eixoX_, Qt::AlignRight);
    for (QAbstractSeries* s : grafico->series()) s->attachAxis(eixoF_);
    legendaInteira();
    q_->attachAxis(eixoQ_);
    qAparente_->attachAxis(eixoQ_);
    x_->attachAxis(eixoX_);
    linhaSrf_->attachAxis(eixoX_);
}

// The legend on one line under the plot, each entry whole at the narrowest
// the plot gets (a legend too wide for its line has every entry cut short):
// the curves and the resonance's line, short names; the marker, a point at
// the frequency chosen beside the plot, goes without an entry.
void GraficoAnalise::legendaInteira() {
    for (QLegendMarker* m : chart()->legend()->markers(marcaF_)) m->setVisible(false);
}

// The scales of one drawing: the axes' units and spans, and whether Q has its axis.
struct GraficoAnalise::Escalas {
    const char* unidadeF = "";
    const char* unidadeX = "";
    double xMin = 1;
    double xMax = 1;
    double qMax = 0;
    bool eixoQ = false;
};

void GraficoAnalise::mostra(const nuvelta::Grandezas& bobina, const an::Condicoes& condicoes,
                            const an::Analise& noPonto) {
    const double f = condicoes.frequencia_Hz;
    // Q over frequency (one layer or several), only below the resonance: at
    // and above it the coil is no longer an inductor and the analysis states
    // no Q.
    const bool disponivel = !noPonto.semBobina && noPonto.indutanciaDisponivel && noPonto.L_exacta_H > 0;
    // What does not depend on the frequency is worked out once.
    const an::BaseAnalise base = an::preparaAnalise(bobina, condicoes);
    Escalas e;
    e.unidadeF = calculaPontos(base, f, noPonto.f_ressonancia_Hz, disponivel);
    desenhaCurvas(disponivel, e);
    poeMarcas(base, noPonto, f, disponivel, e);
    ajustaEixos(e);
    descreve(condicoes, noPonto, disponivel);
}

// A decade below the chosen frequency, to past the resonance (or a decade
// above the frequency where the coil has none known); the analysis's
// impedance model at frequencies evenly spaced on the log axis, closing in on
// the resonance from below. Returns the frequency axis's unit.
const char* GraficoAnalise::calculaPontos(const an::BaseAnalise& base, double f, const std::optional<double>& f0,
                                          bool disponivel) {
    inicio_Hz_ = f / 10;
    fim_Hz_ = 2 * std::max(f, f0.value_or(5 * f));
    const Unidade uf = unidadeDaFrequencia(f);
    fim_Hz_ = std::min(fim_Hz_, uf.factor * kTecto);
    escalaF_ = uf.factor;

    pontos_.clear();
    if (disponivel) {
        for (const an::PontoCurva& c : an::curva(base, an::frequenciasDaCurva(inicio_Hz_, fim_Hz_, kPontos, f0))) {
            PontoGrafico p;
            p.frequencia_Hz = c.frequencia_Hz;
            p.Q = c.Q;
            p.Q_aparente = c.Q_aparente;
            p.reactancia_ohm = c.reactancia_ohm;
            pontos_.push_back(p);
        }
    }
    return uf.nome;
}

// The points into the curves, the reactance in the unit its smallest value
// reads in; the curves and their axes shown where the coil has them.
void GraficoAnalise::desenhaCurvas(bool disponivel, Escalas& e) {
    double xMin = 0;
    for (const PontoGrafico& p : pontos_)
        if (p.reactancia_ohm && (xMin == 0 || *p.reactancia_ohm < xMin)) xMin = *p.reactancia_ohm;
    if (xMin == 0) xMin = 1;
    const Unidade ux = unidadePara(xMin, {{1e-3, "mΩ"}, {1, "Ω"}, {1e3, "kΩ"}, {1e6, "MΩ"}, {1e9, "GΩ"}});
    escalaX_ = ux.factor;
    double xMax = xMin;
    double qMax = 0;
    QList<QPointF> pontosQ, pontosQAparente, pontosX;
    for (const PontoGrafico& p : pontos_) {
        const double fx = p.frequencia_Hz / escalaF_;
        if (p.Q) pontosQ.append({fx, *p.Q});
        if (p.Q_aparente) pontosQAparente.append({fx, *p.Q_aparente});
        qMax = std::max({qMax, p.Q.value_or(0), p.Q_aparente.value_or(0)});
        if (p.reactancia_ohm) {
            const double v = std::min(*p.reactancia_ohm, escalaX_ * kTecto);
            pontosX.append({fx, v / escalaX_});
            xMax = std::max(xMax, v);
        }
    }
    xMax = std::max(xMax, xMin * 10);

    q_->replace(pontosQ);
    qAparente_->replace(pontosQAparente);
    x_->replace(pontosX);
    // Q's axis only where some Q is drawn: with the whole plot above the
    // resonance it would have no curve, only a scale of nothing.
    const bool eixoQ = disponivel && !pontosQ.isEmpty();
    q_->setVisible(eixoQ);
    qAparente_->setVisible(eixoQ);
    eixoQ_->setVisible(eixoQ);
    x_->setVisible(disponivel);
    eixoX_->setVisible(disponivel);
    marcaF_->setVisible(disponivel);
    // One grid: Q's where Q is drawn (the reactance's, on its own scale, would
    // draw a second set of lines among the first).
    eixoX_->setGridLineVisible(!eixoQ);
    eixoX_->setMinorGridLineVisible(false);
    e.unidadeX = ux.nome;
    e.xMin = xMin;
    e.xMax = xMax;
    e.qMax = qMax;
    e.eixoQ = eixoQ;
}

// The chosen frequency's marker, and the resonance's line.
void GraficoAnalise::poeMarcas(const an::BaseAnalise& base, const an::Analise& noPonto, double f, bool disponivel,
                               const Escalas& e) {
    const std::optional<double>& f0 = noPonto.f_ressonancia_Hz;
    // The frequency's marker sits on Q where the coil has it, on the reactance otherwise.
    if (disponivel && noPonto.Q) {
        poeNoEixo(marcaF_, eixoQ_, eixoX_);
        marcaF_->replace(QList<QPointF>{{f / escalaF_, *noPonto.Q}});
    } else {
        poeNoEixo(marcaF_, eixoX_, eixoQ_);
        // Right at the resonance the reactance is off the scale: the marker
        // at its top.
        const std::optional<double> x = an::reactanciaEm(base, f);
        marcaF_->setVisible(disponivel && (x || an::juntoDaRessonancia(base, f)));
        marcaF_->replace(QList<QPointF>{{f / escalaF_, std::clamp(x.value_or(e.xMax), e.xMin, e.xMax) / escalaX_}});
    }
    // The resonance: a line across the plot, not a point on any curve.
    const bool ressonancia = disponivel && f0 && *f0 >= inicio_Hz_ && *f0 <= fim_Hz_;
    linhaSrf_->setVisible(ressonancia);
    if (ressonancia) {
        linhaSrf_->replace(
            QList<QPointF>{{*f0 / escalaF_, e.xMin / escalaX_}, {*f0 / escalaF_, e.xMax / escalaX_}});
    } else {
        linhaSrf_->clear();
    }
}

void GraficoAnalise::ajustaEixos(const Escalas& e) {
    eixoF_->setTitleText(QStringLiteral("Frequência (%1)").arg(QString::fromUtf8(e.unidadeF)));
    const double baseEixo = baseDoEixo(inicio_Hz_ / escalaF_, fim_Hz_ / escalaF_);
    eixoF_->setBase(baseEixo);
    eixoF_->setMinorTickCount(baseEixo == 10 ? 8 : 1);
    eixoF_->setRange(inicio_Hz_ / escalaF_, fim_Hz_ / escalaF_);
    eixoQ_->setRange(0, e.qMax > 0 ? e.qMax * 1.1 : 1);
    eixoQ_->applyNiceNumbers();
    eixoX_->setTitleText(QStringLiteral("|X|, reactância (%1)").arg(QString::fromUtf8(e.unidadeX)));
    eixoX_->setRange(e.xMin / escalaX_, e.xMax / escalaX_);
}

// What |X| does about the resonance, as the curve drawn shows it: one peak
// at the resonance (a coil of high Q), or two humps either side of it with
// |X| falling towards 0 between them, where the reactance changes sign (a
// coil of low Q).
QString GraficoAnalise::descreveReactancia(double f0) const {
    const auto q = [](const std::string& t) { return QString::fromStdString(t); };
    const PontoGrafico* antes = nullptr;
    const PontoGrafico* depois = nullptr;
    for (const PontoGrafico& p : pontos_) {
        if (!p.reactancia_ohm) continue;
        const PontoGrafico*& pico = p.frequencia_Hz < f0 ? antes : depois;
        if (!pico || *p.reactancia_ohm > *pico->reactancia_ohm) pico = &p;
    }
    const PontoGrafico* vale = nullptr;
    if (antes && depois) {
        for (const PontoGrafico& p : pontos_) {
            if (!p.reactancia_ohm || p.frequencia_Hz < antes->frequencia_Hz || p.frequencia_Hz > depois->frequencia_Hz)
                continue;
            if (!vale || *p.reactancia_ohm < *vale->reactancia_ohm) vale = &p;
        }
    }
    const char s = separador_;
    if (vale && *vale->reactancia_ohm < 0.5 * std::min(*antes->reactancia_ohm, *depois->reactancia_ohm)) {
        return QStringLiteral("|X| sobe até %1 a %2, desce para perto de 0 na ressonância, onde a reactância muda "
                              "de sinal, volta a subir até %3 a %4 e desce depois.")
            .arg(q(redaccao::textoResistencia(*antes->reactancia_ohm, s)), q(redaccao::textoFrequencia(antes->frequencia_Hz, s)),
                 q(redaccao::textoResistencia(*depois->reactancia_ohm, s)), q(redaccao::textoFrequencia(depois->frequencia_Hz, s)));
    }
    return QStringLiteral("|X| sobe até à ressonância e desce depois.");
}

void GraficoAnalise::descreve(const an::Condicoes& condicoes, const an::Analise& noPonto, bool disponivel) {
    const char s = separador_;
    const auto q = [](const std::string& t) { return QString::fromStdString(t); };
    if (pontos_.empty()) {
        setAccessibleDescription(QStringLiteral("Sem curvas: a análise não tem indutância para esta bobina."));
        return;
    }
    QString d = disponivel ? QStringLiteral("Q, Q aparente e reactância |X|") : QStringLiteral("Reactância |X|");
    d += QStringLiteral(" em função da frequência, de %1 a %2, em escala logarítmica.")
             .arg(q(redaccao::textoFrequencia(inicio_Hz_, s)), q(redaccao::textoFrequencia(fim_Hz_, s)));
    if (disponivel && noPonto.estimativa(an::Figura::Q)) {
        d += QStringLiteral(" Q e Q aparente são estimativas, como as figuras desta bobina.");
    }

    // The chosen frequency's marker, with the analysis's own figures there.
    const double f = condicoes.frequencia_Hz;
    QStringList noMarcador;
    if (noPonto.Q) noMarcador << QStringLiteral("Q %1").arg(q(redaccao::textoAlgarismos(*noPonto.Q, 3, s)));
    if (noPonto.Q_aparente)
        noMarcador << QStringLiteral("Q aparente %1").arg(q(redaccao::textoAlgarismos(*noPonto.Q_aparente, 3, s)));
    for (const PontoGrafico& p : pontos_) {
        if (p.reactancia_ohm && std::abs(p.frequencia_Hz / f - 1) < 0.02) {
            noMarcador << QStringLiteral("|X| cerca de %1").arg(q(redaccao::textoResistencia(*p.reactancia_ohm, s)));
            break;
        }
    }
    d += QStringLiteral(" Marcador na frequência escolhida, %1").arg(q(redaccao::textoFrequencia(f, s, 6)));
    if (disponivel && !noPonto.Q) d += QStringLiteral(", à ressonância própria ou acima dela (sem Q)");
    d += noMarcador.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + noMarcador.join(QStringLiteral(", ")) + u'.';

    if (noPonto.f_ressonancia_Hz && linhaSrf_->isVisible()) {
        d += QStringLiteral(" Linha na ressonância própria, %1: Q e Q aparente acabam nela, o Q aparente "
                            "a descer para 0; %2")
                 .arg(q(redaccao::textoFrequencia(*noPonto.f_ressonancia_Hz, s)), descreveReactancia(*noPonto.f_ressonancia_Hz));
    }
    // Where Q and the apparent Q are at their highest.
    const auto maximo = [&](std::optional<double> PontoGrafico::*membro, const QString& nome) {
        const PontoGrafico* m = nullptr;
        for (const PontoGrafico& p : pontos_)
            if ((p.*membro) && (!m || *(p.*membro) > *(m->*membro))) m = &p;
        if (m) {
            d += QStringLiteral(" %1 máximo no gráfico: %2 a %3.")
                     .arg(nome, q(redaccao::textoAlgarismos(*(m->*membro), 3, s)), q(redaccao::textoFrequencia(m->frequencia_Hz, s)));
        }
    };
    if (disponivel) {
        maximo(&PontoGrafico::Q, QStringLiteral("Q"));
        maximo(&PontoGrafico::Q_aparente, QStringLiteral("Q aparente"));
    }
    setAccessibleDescription(d);
}

}  // namespace nuvelta::ui
