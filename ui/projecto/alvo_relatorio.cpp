#include "projecto/alvo_relatorio.h"

#include "analise.h"
#include "texto_analise.h"

namespace nuvelta::ui {

namespace an = nuvelta::analise;

AlvoRelatorio alvoDoRelatorio(const nuvelta::Grandezas& g, double frequencia_Hz) {
    AlvoRelatorio a;
    a.relatorio_H = g.indutancia_H;
    a.indutancia_H = g.indutancia_H;
    a.frequencia_Hz = frequencia_Hz;
    an::Condicoes c;
    c.frequencia_Hz = frequencia_Hz;
    c.indutanciaUniforme = false;  // nothing here rests on it
    const an::Analise r = an::analisa(g, c);
    if (r.L_frequencia_H && *r.L_frequencia_H > 0) {
        a.indutancia_H = *r.L_frequencia_H;
        a.origem = OrigemAlvo::ExactaNaFrequencia;
    } else if (r.indutanciaDisponivel && r.L_exacta_H > 0) {
        a.indutancia_H = r.L_exacta_H;
        a.origem = OrigemAlvo::Exacta;
    }
    return a;
}

QString textoAlvo(const AlvoRelatorio& a, char separador) {
    const auto L = [&](double h) { return QString::fromStdString(redaccao::textoIndutancia(h, separador)); };
    const QString f = QString::fromStdString(redaccao::textoFrequencia(a.frequencia_Hz, separador, 6));
    switch (a.origem) {
        case OrigemAlvo::ExactaNaFrequencia:
            return QStringLiteral("Alvo: %1, a indutância exacta da bobina do relatório a %2, a que a procura mede "
                                  "em cada bobina (o relatório dá %3).")
                .arg(L(a.indutancia_H), f, L(a.relatorio_H));
        case OrigemAlvo::Exacta:
            return QStringLiteral("Alvo: %1, a indutância exacta da bobina do relatório em baixa frequência: a análise "
                                  "não a dá a %2 (o relatório dá %3).")
                .arg(L(a.indutancia_H), f, L(a.relatorio_H));
        case OrigemAlvo::Relatorio: break;
    }
    return QStringLiteral("Alvo: %1, a indutância do relatório: a análise não dá a indutância exacta desta bobina.")
        .arg(L(a.indutancia_H));
}

}  // namespace nuvelta::ui
