#pragma once
// The main window: the coil's fields, the choice of mode, the Calculate
// button and the ring of results panes. It turns events into calls to the
// Calculate command and the results into what the panes show; the checks and
// the calculations themselves live in the core library.

#include <QLocale>
#include <QWidget>
#include <memory>

#include "analise/analises_abertas.h"
#include "calcular.h"
#include "campos.h"
#include "notas/consideracoes.h"
#include "principal/controlos_form1.h"
#include "projecto/projecto_aberto.h"
#include "principal/estado_form1.h"
#include "comum/tamanho_janela.h"

namespace nuvelta::ui {

class AnelResultados;
class CampoNumerico;
class Notificador;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(Notificador& notificador, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: shows the window, sizes and centres it, selects the starting
    // mode, fills the unit list and finds the decimal separator of `locale`.
    void carrega(const QLocale& locale = QLocale());

    const EstadoForm1& estado() const { return estado_; }
    const ControlosForm1& controlos() const { return c_; }
    CampoNumerico* campo(nuvelta::Campo c) const;

    // Outer sizes that start-up and size holding give the window (twips).
    static QSize tamanhoInicial() { return {9620, 7220}; }
    static QSize tamanhoFinal() { return {9720, 7320}; }

    // The window's outer rectangle as it stands, frame included, and the one
    // that a size or position asked for has not reached yet.
    QRect exterior() const { return tamanho_.exterior(); }
    std::optional<QRect> exteriorPendente() const { return tamanho_.pendente(); }

    // The notes windows, while open.
    const Consideracoes& notas() const { return notas_; }
    // The analysis windows of the reports, while open.
    const AnalisesAbertas& analises() const { return analises_; }
    // The design window (Ctrl+Shift+P, or from an analysis), once opened.
    const ProjectoAberto& projecto() const { return projecto_; }
    // Opens the design window (Ctrl+Shift+P): from the newest report's
    // inductance when there is one.
    void abreProjecto();

    // A coil's inputs as a user would enter them: the mode's two options
    // clicked, then the four fields typed (with the window's decimal
    // separator), the focus on Calcular.
    void usaEntradas(const QString& Modo, const nuvelta::TextosCampos& entradas);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Option1Click();
    void Option2Click();
    void Option3Click();
    void Option4Click();
    void escolhe(QWidget* escolhido, QWidget* parceiro);
    void ConfigControls();
    void Command1Click();
    void Command2Click();
    void seguraTamanho();
    void ordemTabulacao();
    nuvelta::TextosCampos textosCampos() const;
    void defineTextosCampos(const nuvelta::TextosCampos& t);

    Notificador& notificador_;
    EstadoForm1 estado_;
    char separadorNumeros_ = '.';
    ControlosForm1 c_;
    std::unique_ptr<AnelResultados> anel_;
    TamanhoJanela tamanho_;
    Consideracoes notas_;
    AnalisesAbertas analises_;
    ProjectoAberto projecto_;
};

}  // namespace nuvelta::ui
