#include "ferramenta.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "calcular.h"
#include "saida_analise.h"
#include "separador.h"

namespace nuvelta {

namespace {

constexpr int kCodigoRelatorio = 0;
constexpr int kCodigoAviso = 1;
constexpr int kCodigoUso = 2;

const char* const kUso =
    "Uso: nuvelta-calc [--unidade H|mH|uH|µH|nH] [--separador ponto|virgula] [--json]\n"
    "                  MODO INDNALT DNUCLEO DFIO ESPCOMP\n"
    "MODO: N1camada, L1camada, NVcamadas ou LVcamadas. 'nuvelta-calc --help' explica.\n";

QString q(const std::string& s) { return QString::fromStdString(s); }

int indiceUnidade(const QString& u) {
    if (u == QLatin1String("H")) return 0;
    if (u == QLatin1String("mH")) return 1;
    if (u == QLatin1String("uH") || u == QStringLiteral("\u00B5H") || u == QStringLiteral("\u03BCH"))
        return 2;
    if (u == QLatin1String("nH")) return 3;
    return -1;
}

// The stored text, one line per line.
std::string linhasDoTexto(const std::string& texto) {
    std::string s;
    std::size_t inicio = 0;
    while (true) {
        const auto fim = texto.find(kCRLF, inicio);
        s += texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        s += '\n';
        if (fim == std::string::npos) break;
        inicio = fim + 2;
    }
    return s;
}

std::string semBrancosIniciais(const std::string& s) {
    const auto p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

QJsonObject relatorioJson(const Relatorio& r) {
    QJsonArray itens;
    for (const Item& i : r.Itens) {
        itens.append(QJsonObject{{"Texto", q(i.Texto)}, {"Vermelho", i.Vermelho}});
    }
    return {{"BlocoDados", q(r.BlocoDados)}, {"Itens", itens}, {"AvisoForma", r.AvisoForma}};
}

std::string respostaJson(const RespostaCalcular& r, const PedidoAnalise& analise) {
    QJsonArray avisos;
    for (const Aviso& a : r.avisos) {
        avisos.append(QJsonObject{{"titulo", q(a.titulo)}, {"texto", q(a.texto)}});
    }
    const QJsonObject campos{{"IndNAlt", q(r.campos.IndNAlt)},
                             {"Dnucleo", q(r.campos.Dnucleo)},
                             {"Dfio", q(r.campos.Dfio)},
                             {"EspComp", q(r.campos.EspComp)}};
    QJsonObject raiz{{"avisos", avisos},
                     {"foco", QString::fromLatin1(nomeCampo(r.foco))},
                     {"campos", campos},
                     {"relatorio", r.relatorio ? QJsonValue(relatorioJson(*r.relatorio))
                                               : QJsonValue(QJsonValue::Null)}};
    if (analise.pedida) raiz.insert("analise", analiseJson(r, analise.condicoes));
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

SaidaFerramenta erroDeUso(const QString& motivo) {
    SaidaFerramenta s;
    s.codigo = kCodigoUso;
    s.erros = "nuvelta-calc: " + motivo.toStdString() + "\n" + kUso;
    return s;
}

}  // namespace

SaidaFerramenta executaFerramenta(const QStringList& argumentos) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Calcula bobinas circulares com núcleo de ar, como o botão \"Calcular\" do Nuvelta.\n"
        "Os quatro textos são lidos como se escritos nos campos IndNAlt, Dnucleo, Dfio e "
        "EspComp (comprimentos em mm).\n"
        "Modos: N1camada (espiras de uma camada a partir de L), L1camada (L de uma camada),\n"
        "       NVcamadas (espiras de várias camadas a partir de L), LVcamadas (L de várias "
        "camadas).\n"
        "Saída: 0 com relatório, 1 quando um aviso parou o cálculo, 2 em erro de uso.");
    const QCommandLineOption unidade(QStringList{"unidade", "u"},
                                     "Unidade da indutância: H, mH, uH (ou µH), nH. Por omissão µH.",
                                     "unidade", "uH");
    const QCommandLineOption separador(
        QStringList{"separador", "s"},
        "Separador decimal dos números do relatório: ponto ou virgula. Por omissão, o do "
        "sistema.",
        "separador");
    const QCommandLineOption json(QStringList{"json", "j"}, "Escreve um objecto JSON.");
    const QCommandLineOption ajuda(QStringList{"help", "h", "ajuda"}, "Mostra esta ajuda.");
    const QCommandLineOption versao(QStringList{"version", "v", "versao"}, "Mostra a versão.");
    parser.addOption(unidade);
    parser.addOption(separador);
    parser.addOption(json);
    parser.addOption(ajuda);
    parser.addOption(versao);
    acrescentaOpcoesAnalise(parser);
    parser.addPositionalArgument("MODO", "N1camada, L1camada, NVcamadas ou LVcamadas.");
    parser.addPositionalArgument("INDNALT", "Indutância, espiras ou altura do enrolamento.");
    parser.addPositionalArgument("DNUCLEO", "Diâmetro do núcleo (mm).");
    parser.addPositionalArgument("DFIO", "Diâmetro do fio (mm).");
    parser.addPositionalArgument("ESPCOMP", "Espaço entre espiras, comprimento ou largura (mm).");

    if (!parser.parse(argumentos)) return erroDeUso(parser.errorText());
    if (parser.isSet(ajuda)) return {kCodigoRelatorio, parser.helpText().toStdString(), {}};
    if (parser.isSet(versao)) {
        return {kCodigoRelatorio, std::string("nuvelta-calc ") + NUVELTA_VERSAO + "\n", {}};
    }

    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 5) {
        return erroDeUso(QStringLiteral("são precisos 5 argumentos, foram dados %1.").arg(pos.size()));
    }
    const QString modo = pos[0];
    PedidoCalcular pedido;
    if (modo == QLatin1String(kModoN1camada) || modo == QLatin1String(kModoL1camada)) {
        pedido.Camadas = kCamadasUma;
    } else if (modo == QLatin1String(kModoNVcamadas) || modo == QLatin1String(kModoLVcamadas)) {
        pedido.Camadas = kCamadasVarias;
    } else {
        return erroDeUso(QStringLiteral("modo desconhecido: ") + modo);
    }
    pedido.Modo = modo.toStdString();
    pedido.campos = {pos[1].toStdString(), pos[2].toStdString(), pos[3].toStdString(),
                     pos[4].toStdString()};

    pedido.unidade = indiceUnidade(parser.value(unidade));
    if (pedido.unidade < 0) {
        return erroDeUso(QStringLiteral("unidade desconhecida: ") + parser.value(unidade));
    }
    QString sep = detectaSeparador(QLocale());
    if (parser.isSet(separador)) {
        sep = parser.value(separador);
        if (sep != QLatin1String("ponto") && sep != QLatin1String("virgula")) {
            return erroDeUso(QStringLiteral("separador desconhecido: ") + sep);
        }
    }
    pedido.separador = caracterSeparador(sep);
    PedidoAnalise analise;
    if (const QString erro = leOpcoesAnalise(parser, analise); !erro.isEmpty()) return erroDeUso(erro);

    const RespostaCalcular r = calcular(pedido);
    SaidaFerramenta s;
    s.codigo = r.relatorio ? kCodigoRelatorio : kCodigoAviso;
    if (parser.isSet(json)) {
        s.saida = respostaJson(r, analise);
        return s;
    }
    for (const Aviso& a : r.avisos) s.erros += semBrancosIniciais(a.titulo) + ": " + a.texto + "\n";
    if (r.relatorio) s.saida = linhasDoTexto(textoPlano(*r.relatorio));
    if (analise.pedida) s.saida += blocoAnalise(r, analise.condicoes, pedido.separador);
    return s;
}

}  // namespace nuvelta
