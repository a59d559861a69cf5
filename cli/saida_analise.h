#pragma once
// nuvelta-calc's coil analysis: its options (--analise, --frequencia,
// --formador, --extremo), the "ANÁLISE:" block after the report and the
// "analise" object of --json.

#include <QCommandLineParser>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <string>

#include "analise.h"
#include "calcular.h"

namespace nuvelta {

struct PedidoAnalise {
    bool pedida = false;
    analise::Condicoes condicoes;
};

void acrescentaOpcoesAnalise(QCommandLineParser& parser);

// Reads the analysis options into `pedido`; the reason, in Portuguese, when
// one is wrong (empty when all are right).
QString leOpcoesAnalise(const QCommandLineParser& parser, PedidoAnalise& pedido);

// A frequency as typed: hertz, with "." or "," as the decimal point and an
// optional multiplier k (or K), M or G (or g), optionally followed by "Hz":
// "7.1M", "7,1M", "455k", "1.5GHz". Lower-case m (milli) is refused. Between
// 1 Hz and 100 GHz; otherwise empty, with the reason in `erro`.
std::optional<double> leFrequencia(const QString& texto, QString& erro);

// "ANÁLISE:" and its lines, each ending in a newline, after a blank line;
// nothing when the command produced no report.
std::string blocoAnalise(const RespostaCalcular& r, const analise::Condicoes& c, char separador);

// The "analise" member of the JSON answer: null without a report or without
// turns, otherwise the figures in SI units (null where not available).
QJsonValue analiseJson(const RespostaCalcular& r, const analise::Condicoes& c);

}  // namespace nuvelta
