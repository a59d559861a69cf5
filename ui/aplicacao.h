#pragma once
// What the program sets on the application before it opens its window, and
// the opening of that window.

#include <memory>

class QApplication;

namespace nuvelta::ui {

class Form1;
class Notificador;

// The Fusion style everywhere: the controls keep small fixed sizes, and this
// style draws them the same on every desktop. Also loads the compiled-in
// pictures (icon, diagrams, notes pages).
void configuraAplicacao(QApplication& app);

// All that main() does between creating the application and running its
// event loop: configures the application, then makes the main window and
// starts it (shown, sized, in its starting mode), its notices going to
// `notificador`. The start-up benchmark opens the window through here too.
std::unique_ptr<Form1> abreNuvelta(QApplication& app, Notificador& notificador);

}  // namespace nuvelta::ui
