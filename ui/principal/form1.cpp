#include "principal/form1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "principal/anel_resultados.h"
#include "principal/campo_numerico.h"
#include "principal/disposicao_modo.h"
#include "comum/fontes.h"
#include "comum/icone.h"
#include "principal/imagem_svg.h"
#include "principal/indicador_forma.h"
#include "comum/notificador.h"
#include "principal/painel_resultados.h"
#include "separador.h"
#include "comum/twips.h"

namespace nuvelta::ui {

namespace {

QSize pixeis(const QSize& twips) { return tamanhoTwips(twips.width(), twips.height()); }

}  // namespace

Form1::Form1(Notificador& notificador, QWidget* parent)
    : QWidget(parent),
      notificador_(notificador),
      tamanho_(this),
      analises_(notificador, this),
      projecto_(notificador, analises_,
                [this](const QString& Modo, const nuvelta::TextosCampos& t) { usaEntradas(Modo, t); }) {
    setWindowTitle(QStringLiteral("  Nuvelta"));
    setWindowIcon(iconeNuvelta());
    setObjectName(QStringLiteral("Form1"));
    setFont(fonteJanela());
    QPalette p = palette();
    p.setColor(QPalette::Window, cor::kFundoJanela);
    p.setColor(QPalette::WindowText, cor::kFrenteJanela);
    setPalette(p);
    setAutoFillBackground(true);
    resize(tamanhoTwips(8730, 6975));

    c_ = criaControlos(this, &estado_.Separador, notificador_);
    anel_ = std::make_unique<AnelResultados>(
        estado_.anel, std::array<PainelResultados*, 3>{c_.Resulta1, c_.Resulta2, c_.Resulta3},
        c_.Frame2);
    ordemTabulacao();
    for (PainelResultados* p : {c_.Resulta1, c_.Resulta2, c_.Resulta3})
        connect(p, &PainelResultados::analisePedida, this,
                [this](const BobinaRelatorio& b) { analises_.abre(b, separadorNumeros_); });

    // The design search: from here with Ctrl+Shift+P (from the newest report's
    // inductance, when there is one), and from an analysis window.
    auto* atalhoProjecto = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    connect(atalhoProjecto, &QShortcut::activated, this, &Form1::abreProjecto);
    analises_.aoProcurar([this](const nuvelta::Grandezas& g, double f) { projecto_.abre(separadorNumeros_, &g, f); });

    connect(c_.Option1, &QRadioButton::clicked, this, &Form1::Option1Click);
    connect(c_.Option2, &QRadioButton::clicked, this, &Form1::Option2Click);
    connect(c_.Option3, &QRadioButton::clicked, this, &Form1::Option3Click);
    connect(c_.Option4, &QRadioButton::clicked, this, &Form1::Option4Click);
    connect(c_.Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(c_.Command2, &QPushButton::clicked, this, &Form1::Command2Click);
    // Picking a unit, by mouse or keyboard, sends the user back to IndNAlt.
    connect(c_.Combo1, &QComboBox::activated, this, [this] { c_.IndNAlt->setFocus(); });
    connect(c_.Combo1, &QComboBox::currentIndexChanged, this, [this] { c_.IndNAlt->setFocus(); });
}

Form1::~Form1() = default;

void Form1::ordemTabulacao() {
    QWidget* ordem[] = {c_.IndNAlt,  c_.Combo1,   c_.Dnucleo,  c_.Dfio,    c_.EspComp,
                        c_.Command1, c_.Resulta1, c_.Resulta2, c_.Resulta3, c_.Frame2,
                        c_.Command2, c_.Option1,  c_.Option2,  c_.Option3, c_.Option4};
    for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

void Form1::abreProjecto() {
    if (estado_.anel.bobina && estado_.anel.bobina->grandezas.indutancia_H > 0)
        projecto_.abre(separadorNumeros_, &estado_.anel.bobina->grandezas);
    else
        projecto_.abre(separadorNumeros_);
}

void Form1::carrega(const QLocale& locale) {
    show();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    tamanho_.defineTamanho(pixeis(tamanhoInicial()));
    tamanho_.centra(pixeis(tamanhoInicial()));
    c_.Option2->click();
    c_.Frame2->hide();
    c_.Option3->click();
    tamanho_.defineTamanho(pixeis(tamanhoFinal()));
    for (int i = 0; i < nuvelta::kNumUnidades; ++i)
        c_.Combo1->addItem(QString::fromUtf8(nuvelta::textoUnidade(i)));
    c_.Combo1->setCurrentIndex(nuvelta::kUnidadeMicroHenry);
    estado_.Separador = nuvelta::detectaSeparador(locale);
    separadorNumeros_ = nuvelta::caracterSeparador(estado_.Separador, locale);
}

// --- Modes -----------------------------------------------------------------

void Form1::escolhe(QWidget* escolhido, QWidget* parceiro) {
    defineCorTexto(escolhido, cor::kBranco);
    defineCorTexto(parceiro, cor::kPrata);
}

void Form1::Option1Click() {
    escolhe(c_.Option1, c_.Option2);
    estado_.Calculo = kCalcL;
    ConfigControls();
}

void Form1::Option2Click() {
    escolhe(c_.Option2, c_.Option1);
    estado_.Calculo = kCalcN;
    ConfigControls();
}

void Form1::Option3Click() {
    escolhe(c_.Option3, c_.Option4);
    estado_.Camadas = QLatin1String(nuvelta::kCamadasUma);
    ConfigControls();
}

void Form1::Option4Click() {
    escolhe(c_.Option4, c_.Option3);
    estado_.Camadas = QLatin1String(nuvelta::kCamadasVarias);
    ConfigControls();
}

void Form1::ConfigControls() {
    estado_.Modo = derivaModo(estado_.Calculo, estado_.Camadas, estado_.Modo);
    anel_->LimpaResultados();

    if (const std::optional<DisposicaoModo> d = disposicaoModo(estado_.Modo)) {
        c_.Label1->setText(d->Label1);
        c_.IndNAlt->setAccessibleName(d->Label1);
        c_.Label2->setVisible(d->Label2Visivel);
        c_.Combo1->setVisible(d->Combo1Visivel);
        c_.Label8->setText(d->Label8);
        c_.EspComp->setAccessibleName(d->Label8);
        c_.EspComp->setText(d->EspComp);
        c_.Image1->setVisible(d->Image1Visivel);
        c_.Image2->setVisible(d->Image2Visivel);
        c_.Command2->setText(d->Command2);
    }
    c_.IndNAlt->setFocus();
}

// --- Calculate ---------------------------------------------------------------

CampoNumerico* Form1::campo(nuvelta::Campo c) const {
    switch (c) {
        case nuvelta::Campo::IndNAlt: return c_.IndNAlt;
        case nuvelta::Campo::Dnucleo: return c_.Dnucleo;
        case nuvelta::Campo::Dfio: return c_.Dfio;
        case nuvelta::Campo::EspComp: break;
    }
    return c_.EspComp;
}

nuvelta::TextosCampos Form1::textosCampos() const {
    return {c_.IndNAlt->text().toStdString(), c_.Dnucleo->text().toStdString(),
            c_.Dfio->text().toStdString(), c_.EspComp->text().toStdString()};
}

void Form1::defineTextosCampos(const nuvelta::TextosCampos& t) {
    // Only a text that changed is set, so the others keep their undo history.
    auto define = [](QLineEdit* campo, const std::string& texto) {
        const QString novo = QString::fromStdString(texto);
        if (campo->text() != novo) campo->setText(novo);
    };
    define(c_.IndNAlt, t.IndNAlt);
    define(c_.Dnucleo, t.Dnucleo);
    define(c_.Dfio, t.Dfio);
    define(c_.EspComp, t.EspComp);
}

void Form1::Command1Click() {
    nuvelta::PedidoCalcular pedido;
    pedido.Modo = estado_.Modo.toStdString();
    pedido.Camadas = estado_.Camadas.toStdString();
    pedido.campos = textosCampos();
    pedido.unidade = c_.Combo1->currentIndex();
    pedido.separador = separadorNumeros_;

    const nuvelta::RespostaCalcular resposta = nuvelta::calcular(pedido);

    // A field the command emptied is already empty when its notice shows.
    defineTextosCampos(resposta.campos);
    for (const nuvelta::Aviso& aviso : resposta.avisos) notificador_.aviso(aviso);
    if (resposta.relatorio)
        anel_->MostraRelatorio(*resposta.relatorio, resposta.grandezas, estado_.Modo);
    campo(resposta.foco)->setFocus();
}

void Form1::usaEntradas(const QString& Modo, const nuvelta::TextosCampos& t) {
    // A mode already chosen is not chosen again: the panes stay until
    // Calcular; a change of mode clears them, as it always does here.
    for (QRadioButton* o : {Modo.startsWith(u'L') ? c_.Option1 : c_.Option2,
                            Modo.endsWith(QLatin1String("1camada")) ? c_.Option3 : c_.Option4})
        if (!o->isChecked()) o->click();
    // The keystroke filter turns the other separator into the window's.
    auto tecla = [this](const std::string& s) {
        QString q = QString::fromStdString(s);
        if (estado_.Separador == QLatin1String("virgula")) q.replace(u'.', u',');
        return q;
    };
    c_.IndNAlt->setText(tecla(t.IndNAlt));
    c_.Dnucleo->setText(tecla(t.Dnucleo));
    c_.Dfio->setText(tecla(t.Dfio));
    c_.EspComp->setText(tecla(t.EspComp));
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    c_.Command1->setFocus();
}

// --- Notes --------------------------------------------------------------------

void Form1::Command2Click() {
    // Until a notes window has its own frame, it is placed as if it had
    // one like this window's.
    notas_.abre(estado_.Camadas, tamanho_.margens());
}

// --- Keyboard and window size -------------------------------------------------

void Form1::keyPressEvent(QKeyEvent* e) {
    // Calcular is the window's default button: Enter anywhere presses it.
    // Text boxes, lists and option buttons pass Enter on to the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        c_.Command1->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form1::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) seguraTamanho();
}

void Form1::seguraTamanho() {
    // A maximised window comes back at its first size, centred; the controls
    // never move or grow with the window.
    if (windowState() & Qt::WindowMaximized) {
        tamanho_.restaura(pixeis(tamanhoInicial()));
    }
    update();
}

void Form1::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    tamanho_.verifica();
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    tamanho_.verifica();
}

}  // namespace nuvelta::ui
