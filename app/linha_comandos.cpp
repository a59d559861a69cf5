#include "linha_comandos.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "traducao.h"

namespace nuvelta {

namespace {

bool pedeAjudaOuVersao(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") break;
        if (a == "-h" || a == "--help" || a == "--ajuda" || a == "-v" || a == "--version" ||
            a == "--versao")
            return true;
    }
    return false;
}

}  // namespace

namespace {

constexpr int kCodigoUso = 2;

void escreveErro(const QString& motivo) {
    const std::string texto = "nuvelta: " + motivo.toStdString() +
                              "\nUso: nuvelta [--help | --version | --verificar]. 'nuvelta --help' explica.\n";
    std::fwrite(texto.data(), 1, texto.size(), stderr);
}

}  // namespace

std::optional<int> recusaArgumentos(const QStringList& argumentos) {
    QCommandLineParser parser;
    parser.addOption({{QStringLiteral("help"), QStringLiteral("h"), QStringLiteral("ajuda")}, QString()});
    parser.addOption({{QStringLiteral("version"), QStringLiteral("v"), QStringLiteral("versao")}, QString()});
    parser.addOption({QStringLiteral("verificar"), QString()});
    if (!parser.parse(argumentos)) {
        escreveErro(parser.errorText());
        return kCodigoUso;
    }
    if (!parser.positionalArguments().isEmpty()) {
        escreveErro(QStringLiteral("argumento inesperado: '%1' (o programa não abre ficheiros).")
                        .arg(parser.positionalArguments().first()));
        return kCodigoUso;
    }
    return std::nullopt;
}

bool pedeVerificacao(const QStringList& argumentos) {
    return argumentos.contains(QStringLiteral("--verificar"));
}

std::optional<int> respondeLinhaDeComandos(int argc, char* argv[]) {
    // The usual start pays for nothing here: no parser, no catalogue.
    if (!pedeAjudaOuVersao(argc, argv)) return std::nullopt;

    QCoreApplication app(argc, argv);
    instalaTraducaoQt(app);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Abre a janela do Nuvelta, a calculadora de bobinas circulares com núcleo de ar.\n"
        "O mesmo cálculo, a partir da linha de comandos: nuvelta-calc --help."));
    const QCommandLineOption ajuda(QStringList{"help", "h", "ajuda"},
                                   QStringLiteral("Mostra esta ajuda."));
    const QCommandLineOption versao(QStringList{"version", "v", "versao"},
                                    QStringLiteral("Mostra a versão."));
    const QCommandLineOption verificar(
        QStringLiteral("verificar"),
        QStringLiteral("Verifica a instalação: abre a janela, calcula a bobina de 10 µH, abre a sua "
                       "análise e a janela de projecto, escreve o que encontrou e termina (estado 0 "
                       "se tudo funcionou)."));
    parser.addOption(ajuda);
    parser.addOption(versao);
    parser.addOption(verificar);
    // What else is given is refused once the window's application has taken
    // Qt's own options (recusaArgumentos); here only help or version counts.
    parser.parse(QCoreApplication::arguments());
    const std::string texto = parser.isSet(ajuda)
                                  ? parser.helpText().toStdString()
                                  : std::string("nuvelta ") + NUVELTA_VERSAO + "\n";
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    return 0;
}

}  // namespace nuvelta
