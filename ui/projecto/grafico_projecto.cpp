#include "projecto/grafico_projecto.h"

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

#include "texto_analise.h"

namespace nuvelta::ui {

namespace {

using nuvelta::projecto::Candidato;

// The point of a coil, where it has a Q aparente.
bool ponto(const Candidato& c, QPointF& p) {
    if (!c.Q_aparente || !(c.volume_cm3 > 0)) return false;
    p = QPointF(c.volume_cm3, *c.Q_aparente);
    return true;
}

int maisProximo(const std::vector<QPointF>& pontos, const QPointF& p) {
    int melhor = -1;
    double d = INFINITY;
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        // Distance on the axes as drawn: the volume's logarithm, Q as it is.
        const double dx = std::log10(pontos[i].x() / p.x()), dy = (pontos[i].y() - p.y()) / std::max(1.0, p.y());
        const double e = dx * dx + dy * dy;
        if (e < d) {
            d = e;
            melhor = static_cast<int>(i);
        }
    }
    return melhor;
}

}  // namespace

GraficoProjecto::GraficoProjecto(char separador, QWidget* parent) : QChartView(new QChart, parent), separador_(separador) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(420, 260);
    QChart* grafico = chart();
    // The axes' numbers with the window's decimal separator, as the analysis
    // plot's: never "1E+04".
    QLocale numeros = separador == ',' ? QLocale(QLocale::Portuguese, QLocale::Portugal) : QLocale::c();
    numeros.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(numeros);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setMargins(QMargins(4, 4, 4, 4));

    melhores_ = new QScatterSeries;
    melhores_->setName(QStringLiteral("melhores"));
    melhores_->setMarkerSize(8);
    melhores_->setColor(QColor(0x1F, 0x4E, 0x9A));
    frente_ = new QLineSeries;
    frente_->setName(QStringLiteral("fronteira de Pareto"));
    frente_->setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
    pontosFrente_ = new QScatterSeries;
    pontosFrente_->setMarkerSize(6);
    pontosFrente_->setColor(QColor(0x80, 0x00, 0x00));
    escolhida_ = new QScatterSeries;
    escolhida_->setName(QStringLiteral("escolhida"));
    escolhida_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    escolhida_->setMarkerSize(14);
    escolhida_->setColor(QColor(0x00, 0x80, 0x00));
    eixoVolume_ = new QLogValueAxis;
    eixoVolume_->setTitleText(QStringLiteral("volume (cm³)"));
    eixoVolume_->setLabelFormat(QStringLiteral("%.10g"));
    eixoVolume_->setMinorTickCount(8);
    eixoQ_ = new QValueAxis;
    eixoQ_->setTitleText(QStringLiteral("Q aparente"));
    eixoQ_->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(eixoVolume_, Qt::AlignBottom);
    grafico->addAxis(eixoQ_, Qt::AlignLeft);
    for (QXYSeries* s : {static_cast<QXYSeries*>(frente_), static_cast<QXYSeries*>(pontosFrente_),
                         static_cast<QXYSeries*>(melhores_), static_cast<QXYSeries*>(escolhida_)}) {
        grafico->addSeries(s);
        s->attachAxis(eixoVolume_);
        s->attachAxis(eixoQ_);
    }
    // The front's points share the line's legend entry.
    grafico->legend()->markers(pontosFrente_).first()->setVisible(false);
    connect(melhores_, &QXYSeries::clicked, this,
            [this](const QPointF& p) { emit melhorClicado(maisProximo(pontosMelhores_, p)); });
    for (QXYSeries* s : {static_cast<QXYSeries*>(frente_), static_cast<QXYSeries*>(pontosFrente_)})
        connect(s, &QXYSeries::clicked, this,
                [this](const QPointF& p) { emit frenteClicada(maisProximo(pontosDaFrente_, p)); });
    mostra({}, {});
}

void GraficoProjecto::mostra(const std::vector<Candidato>& melhores, const std::vector<Candidato>& frente) {
    pontosMelhores_.clear();
    pontosDaFrente_.clear();
    QList<QPointF> m, f;
    double vMin = INFINITY, vMax = 0, qMax = 0;
    auto conta = [&](const QPointF& p) {
        vMin = std::min(vMin, p.x());
        vMax = std::max(vMax, p.x());
        qMax = std::max(qMax, p.y());
    };
    for (const Candidato& c : melhores) {
        QPointF p;
        // A coil without Q aparente keeps its index with a point that is not drawn.
        if (ponto(c, p)) {
            m << p;
            conta(p);
        }
        pontosMelhores_.push_back(ponto(c, p) ? p : QPointF(1e300, 0));
    }
    for (const Candidato& c : frente) {
        QPointF p;
        if (!ponto(c, p)) continue;
        f << p;
        conta(p);
        pontosDaFrente_.push_back(p);
    }
    melhores_->replace(m);
    frente_->replace(f);
    pontosFrente_->replace(f);
    escolhida_->clear();
    if (vMax > 0) {
        eixoVolume_->setRange(std::pow(10.0, std::floor(std::log10(vMin))), std::pow(10.0, std::ceil(std::log10(vMax))));
        eixoQ_->setRange(0, qMax * 1.1);
        eixoQ_->applyNiceNumbers();
    } else {
        eixoVolume_->setRange(0.1, 100);
        eixoQ_->setRange(0, 100);
    }

    // The text alternative: what the plot shows, and its extremes.
    const auto n = [this](double v) {
        return QString::fromStdString(nuvelta::redaccao::textoAlgarismos(v, 3, separador_));
    };
    if (f.isEmpty() && m.isEmpty()) {
        descricao_ = QStringLiteral("Q aparente em função do volume: ainda sem bobinas.");
    } else {
        descricao_ = QStringLiteral("Q aparente em função do volume, em escala logarítmica, de %1 a %2 cm³. ")
                         .arg(n(vMin), n(vMax));
        if (!f.isEmpty()) {
            descricao_ += QStringLiteral("Fronteira de Pareto: %1 bobinas, do Q aparente %2 com %3 cm³ ao %4 com %5 cm³. ")
                              .arg(f.size())
                              .arg(n(f.front().y()), n(f.front().x()), n(f.back().y()), n(f.back().x()));
        }
        descricao_ += QStringLiteral("As %1 melhores bobinas, de Q aparente até %2.").arg(m.size()).arg(n(qMax));
    }
    descreve();
}

std::string figurasDoCandidato(const Candidato& c, char sep) {
    using nuvelta::redaccao::textoAlgarismos;
    std::string entradas = c.entradas.IndNAlt + " " + c.entradas.Dnucleo + " " + c.entradas.Dfio + " " + c.entradas.EspComp;
    std::replace(entradas.begin(), entradas.end(), '.', sep);
    std::string fio = c.fio;
    std::replace(fio.begin(), fio.end(), '.', sep);
    std::string s = c.modo + " " + entradas + " (" + fio + "): ";
    s += c.Q_aparente ? "Q aparente " + textoAlgarismos(*c.Q_aparente, 3, sep) + ", " : std::string();
    s += textoAlgarismos(c.volume_cm3, 3, sep) + " cm³, Ø exterior " + textoAlgarismos(c.diametroExterior_mm, 3, sep) +
         " mm, comprimento " + textoAlgarismos(c.comprimento_mm, 3, sep) + " mm, " +
         nuvelta::redaccao::textoIndutancia(c.indutanciaAlvo_H(), sep) + ", R cc " +
         nuvelta::redaccao::textoResistencia(c.R_cc_ohm, sep);
    if (c.f_ressonancia_Hz) s += ", ressonância " + nuvelta::redaccao::textoFrequencia(*c.f_ressonancia_Hz, sep);
    return s;
}

void GraficoProjecto::descreve() {
    QString d = descricao_;
    if (escolhida_->count() == 1) {
        const QPointF p = escolhida_->at(0);
        d += QStringLiteral(" Escolhida: Q aparente %1 com %2 cm³.")
                 .arg(QString::fromStdString(nuvelta::redaccao::textoAlgarismos(p.y(), 3, separador_)),
                      QString::fromStdString(nuvelta::redaccao::textoAlgarismos(p.x(), 3, separador_)));
    }
    setAccessibleDescription(d);
}

void GraficoProjecto::marca(const Candidato* escolhido) {
    QPointF p;
    if (escolhido && ponto(*escolhido, p))
        escolhida_->replace(QList<QPointF>{p});
    else
        escolhida_->clear();
    // The chosen coil's figures, where the mouse rests on the plot.
    setToolTip(escolhido ? QString::fromStdString(figurasDoCandidato(*escolhido, separador_)) : QString());
    descreve();
}

}  // namespace nuvelta::ui
