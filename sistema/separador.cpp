#include "separador.h"

namespace nuvelta {

std::optional<double> converteNumeroLocal(const QLocale& locale, const QString& texto) {
    // A classic conversion drops the locale's digit-grouping marks wherever
    // they stand; Qt's own refuses misplaced ones, so take them out first.
    QString semGrupos = texto;
    const QString grupo = locale.groupSeparator();
    if (!grupo.isEmpty()) semGrupos.remove(grupo);
    QLocale semAgrupamento = locale;
    semAgrupamento.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valor = semAgrupamento.toDouble(semGrupos, &ok);
    if (!ok) return std::nullopt;
    return valor;
}

QString detectaSeparador(const QLocale& locale) {
    const std::optional<double> valor = converteNumeroLocal(locale, QStringLiteral("1,2"));
    if (valor && *valor == 12) return QStringLiteral("ponto");
    if (valor && *valor == 1.2) return QStringLiteral("virgula");
    return {};
}

char caracterSeparador(const QString& Separador, const QLocale& locale) {
    if (Separador == QLatin1String("virgula")) return ',';
    if (Separador == QLatin1String("ponto")) return '.';
    return locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
}

}  // namespace nuvelta
