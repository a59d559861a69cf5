#pragma once
// What the program sets on the application before it opens its window.

class QApplication;

namespace nuvelta::ui {

// The Fusion style everywhere: the controls keep small fixed sizes, and this
// style draws them the same on every desktop. Also loads the compiled-in
// pictures (icon, diagrams, notes pages).
void configuraAplicacao(QApplication& app);

}  // namespace nuvelta::ui
