#pragma once
// What the nuvelta program does with its command line before any window:
// --help and --version print and end the program, with or without a display;
// anything else it does not take (an unknown option, a file name) ends it
// with a message, instead of being ignored.

#include <QStringList>
#include <optional>

namespace nuvelta {

// The exit status when the command line asked for help or the version (the
// text already printed); nothing when the window is to open.
std::optional<int> respondeLinhaDeComandos(int argc, char* argv[]);

// Once the application has taken Qt's own options (-style, -platform, ...)
// out of `argumentos` (QCoreApplication::arguments(), the program's name
// first): the exit status of a usage error, its message printed, when
// anything is left; nothing when the window is to open.
std::optional<int> recusaArgumentos(const QStringList& argumentos);

// Whether the command line asks for --verificar: the window opens, checks
// itself (ui/principal/verificacao_instalacao.h) and ends.
bool pedeVerificacao(const QStringList& argumentos);

}  // namespace nuvelta
