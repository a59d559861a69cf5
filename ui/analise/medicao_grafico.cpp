#include "analise/medicao_grafico.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analise/grafico_analise.h"

namespace nuvelta::ui {

namespace {

const QString kQMedido = QStringLiteral("Q medido");
const QString kXMedida = QStringLiteral("|X| medida");

// The measurement's curve of that name, made the first time.
QLineSeries* serie(QChart* grafico, const QString& nome, const QColor& cor, QAbstractAxis* eixoY) {
    for (QAbstractSeries* s : grafico->series()) {
        if (s->name() == nome) return static_cast<QLineSeries*>(s);
    }
    auto* s = new QLineSeries;
    s->setName(nome);
    QPen caneta(cor, 2);
    caneta.setStyle(Qt::DashDotLine);
    s->setPen(caneta);
    grafico->addSeries(s);
    s->attachAxis(grafico->axes(Qt::Horizontal).first());
    s->attachAxis(eixoY);
    return s;
}

}  // namespace

void sobrepoeMedicao(GraficoAnalise& g, const bancada::Impedancias& m) {
    QChart* grafico = g.chart();
    QLineSeries* q = serie(grafico, kQMedido, QColor(0x80, 0x00, 0x80), g.eixoQ());
    QLineSeries* x = serie(grafico, kXMedida, QColor(0x00, 0x80, 0x80), g.eixoReactancia());
    QList<QPointF> pq, px;
    double qMax = 0;
    for (std::size_t i = 0; i < m.Z.size(); ++i) {
        const double f = m.frequencias_Hz[i];
        if (f < g.inicio_Hz() || f > g.fim_Hz()) continue;
        const std::complex<double> z = m.Z[i];
        const double fx = f / g.escalaFrequencia();
        if (z.real() > 0 && z.imag() > 0) {
            pq.append({fx, z.imag() / z.real()});
            qMax = std::max(qMax, z.imag() / z.real());
        }
        const double ax = std::fabs(z.imag()) / g.escalaReactancia();
        if (ax > 0) px.append({fx, std::clamp(ax, g.eixoReactancia()->min(), g.eixoReactancia()->max())});
    }
    q->replace(pq);
    x->replace(px);
    // The measured Q in view, above the analysis's when it is higher.
    if (qMax * 1.1 > g.eixoQ()->max()) g.eixoQ()->setMax(qMax * 1.1);
}

std::vector<PontoGrafico> comMedicao(std::vector<PontoGrafico> pontos, const bancada::Impedancias& m) {
    if (m.Z.empty()) return pontos;
    for (PontoGrafico& p : pontos) {
        const auto it = std::lower_bound(m.frequencias_Hz.begin(), m.frequencias_Hz.end(), p.frequencia_Hz);
        if (it == m.frequencias_Hz.end() || p.frequencia_Hz < m.frequencias_Hz.front()) continue;
        const std::size_t i = static_cast<std::size_t>(it - m.frequencias_Hz.begin());
        std::complex<double> z = m.Z[i];
        if (i > 0 && *it != p.frequencia_Hz) {
            const double t = (p.frequencia_Hz - m.frequencias_Hz[i - 1]) / (*it - m.frequencias_Hz[i - 1]);
            z = m.Z[i - 1] + t * (m.Z[i] - m.Z[i - 1]);
        }
        p.reactanciaMedida_ohm = std::fabs(z.imag());
        if (z.real() > 0 && z.imag() > 0) p.Q_medido = z.imag() / z.real();
    }
    return pontos;
}

}  // namespace nuvelta::ui
