#pragma once
// `nuvelta --verificar`: the installation checked from inside the program, as
// a user would check it, and without anybody at the screen. The coil of
// 10 µH is typed into the window and Calcular pressed; the report is read
// back from its pane; the coil's analysis window and the design window are
// opened, each from the library the program loads at first use. What it
// found goes to `saida` as text, and the exit status says whether it all
// worked (0) or not (1). Notices, which would wait for a click, are written
// out instead.

#include <cstdio>

#include "comum/notificador.h"

namespace nuvelta::ui {

class Form1;

// Writes each notice (and the beep) to the stream instead of a message box.
class NotificadorTexto : public Notificador {
public:
    explicit NotificadorTexto(std::FILE* saida) : saida_(saida) {}
    void aviso(const nuvelta::Aviso& aviso) override;
    void beep() override;
    int avisos() const { return avisos_; }

private:
    std::FILE* saida_;
    int avisos_ = 0;
};

int verificaInstalacao(Form1& janela, const NotificadorTexto& notificador, std::FILE* saida);

}  // namespace nuvelta::ui
