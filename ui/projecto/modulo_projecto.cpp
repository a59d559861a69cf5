#include "projecto/modulo_projecto.h"

#include "projecto/janela_projecto.h"

QWidget* nuvelta_cria_janela_projecto(nuvelta::ui::AnfitriaoProjecto& anfitriao, char separador) {
    return new nuvelta::ui::JanelaProjecto(anfitriao, separador);
}

void nuvelta_alvo_janela_projecto(QWidget* janela, const nuvelta::Grandezas& relatorio, double frequencia_Hz) {
    if (auto* j = qobject_cast<nuvelta::ui::JanelaProjecto*>(janela)) j->defineAlvo(relatorio, frequencia_Hz);
}
