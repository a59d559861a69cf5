#pragma once
// nuvelta-calc on the bench: the coil's model out (--spice, --touchstone
// with --de, --ate, --pontos) and a measurement in (--medicao, --ligacao):
// the "MEDIÇÃO:" block after the analysis and the "medicao" object of --json.

#include <QCommandLineParser>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <string>

#include "analise.h"
#include "calcular.h"
#include "medicao.h"

namespace nuvelta {

struct PedidoBancada {
    QString spice;       // file, "-" for standard output; empty: none
    QString touchstone;
    std::optional<double> de_Hz, ate_Hz;
    int pontos = 201;
    QString medicao;
    std::optional<bancada::Ligacao> ligacao;  // empty: the file's own (reflexão for .s1p, série for .s2p)
    bool algum() const { return !spice.isEmpty() || !touchstone.isEmpty() || !medicao.isEmpty(); }
};

void acrescentaOpcoesBancada(QCommandLineParser& parser);

// The name of a bench option that was given ("--spice"), empty when none.
QString opcaoDeBancada(const QCommandLineParser& parser);

// Reads the options; the reason, in Portuguese, when one is wrong.
QString leOpcoesBancada(const QCommandLineParser& parser, PedidoBancada& pedido);

// What the bench asked for, done for the analysed coil.
struct SaidaBancada {
    bool falhou = false;
    std::string erro;          // why (a file refused, not written, no model), without the program's name
    std::string paraSaida;     // a file asked for on standard output ("-")
    std::string blocoTexto;    // "\nMEDIÇÃO:\n…", or empty
    QJsonValue medicaoJson;    // the "medicao" object, null without --medicao
};
SaidaBancada executaBancada(const RespostaCalcular& r, const analise::Condicoes& c, const PedidoBancada& p,
                            char separador);

}  // namespace nuvelta
