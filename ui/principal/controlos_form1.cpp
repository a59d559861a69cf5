#include "principal/controlos_form1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "principal/campo_numerico.h"
#include "comum/fontes.h"
#include "principal/imagem_svg.h"
#include "principal/indicador_forma.h"
#include "principal/lista_unidades.h"
#include "comum/moldura.h"
#include "principal/painel_resultados.h"
#include "comum/twips.h"

namespace nuvelta::ui {

namespace {

template <typename W>
W* coloca(W* w, const char* nome, const QRect& r) {
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(r);
    return w;
}

void defineFundo(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    w->setBackgroundRole(QPalette::Window);  // buttons would paint their Button colour
    w->setAutoFillBackground(true);
}

// A label with no background of its own.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, const QRect& r,
               const QColor& cor) {
    auto* l = coloca(new QLabel(texto, pai), nome, r);
    defineCorTexto(l, cor);
    return l;
}

QRadioButton* opcao(QWidget* pai, const char* nome, const QString& texto, const QRect& r,
                    const QColor& corTexto) {
    auto* o = coloca(new QRadioButton(texto, pai), nome, r);
    defineFundo(o, cor::kFundoJanela);
    defineCorTexto(o, corTexto);
    o->setAccessibleName(texto.trimmed());
    return o;
}

CampoNumerico* campo(QWidget* pai, const char* nome, int limite, const QRect& r,
                     const QString* separador, Notificador& notificador, QLabel* rotulo) {
    auto* c = coloca(new CampoNumerico(limite, separador, notificador, pai), nome, r);
    c->setFont(fonteSans(8.25, true));
    QPalette p = c->palette();
    p.setColor(QPalette::Base, cor::kPrata);
    c->setPalette(p);
    rotulo->setBuddy(c);
    c->setAccessibleName(rotulo->text());
    return c;
}

Moldura* moldura(QWidget* pai, const char* nome, const QString& titulo, const QRect& r,
                 const QColor& corTitulo, const QFont& fonte) {
    auto* m = coloca(new Moldura(titulo, cor::kFundoJanela, corTitulo, pai), nome, r);
    m->setFont(fonte);
    return m;
}

PainelResultados* painel(QWidget* pai, const char* nome, const QString& nomeAcessivel,
                         const QRect& r) {
    auto* p = coloca(new PainelResultados(pai), nome, r);
    p->defineNomeAcessivel(nomeAcessivel);
    return p;
}

}  // namespace

void defineCorTexto(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

namespace {

// The title, the two frames of options and the coil's diagrams.
void criaModos(ControlosForm1& c, QWidget* janela) {
    c.Label10 = rotulo(janela, "Label10", QStringLiteral("Bobinas circulares com núcleo de ar"),
                       rectTwips(4080, 0, 5415, 495), cor::kTitulo);
    c.Label10->setFont(fonteSans(13.5, true, true));

    c.Frame1 = moldura(janela, "Frame1", QStringLiteral("Modo"), rectTwips(120, 120, 3735, 1215),
                       cor::kCiano, fonteSans(9.75, true));
    c.Option1 = opcao(c.Frame1, "Option1", QStringLiteral("Calcular L fornecendo dimensões da bobina"),
                      rectTwips(120, 360, 3495, 255), cor::kPrata);
    c.Option2 = opcao(c.Frame1, "Option2", QStringLiteral("Calcular dimensões da bobina fornecendo L"),
                      rectTwips(120, 720, 3495, 375), cor::kBranco);
    c.Option1->setFont(fonteJanela());
    c.Option2->setFont(fonteJanela());

    c.Frame3 = moldura(janela, "Frame3", QStringLiteral("Camadas de espiras"),
                       rectTwips(4800, 480, 4575, 615), cor::kCiano, fonteSans(9.75, true));
    c.Option3 = opcao(c.Frame3, "Option3", QStringLiteral(" Uma camada"),
                      rectTwips(360, 240, 1695, 255), cor::kBranco);
    c.Option4 = opcao(c.Frame3, "Option4", QStringLiteral(" Várias camadas"),
                      rectTwips(2520, 240, 1935, 255), cor::kPrata);
    c.Option3->setFont(fonteSans(9.75));
    c.Option4->setFont(fonteSans(9.75));

    c.Image1 = coloca(new ImagemSvg(QStringLiteral(":/diagrama_uma_camada.svg"), janela), "Image1",
                      rectTwips(5040, 1155, 4395, 2850));
    c.Image1->setAccessibleName(QStringLiteral("Diagrama da bobina de uma camada"));
    c.Image1->hide();
    c.Image2 = coloca(new ImagemSvg(QStringLiteral(":/diagrama_varias_camadas.svg"), janela),
                      "Image2", rectTwips(5040, 1200, 4395, 2850));
    c.Image2->setAccessibleName(QStringLiteral("Diagrama da bobina de várias camadas"));
    c.Image2->hide();
}

// The four fields, each with its caption and unit.
void criaCampos(ControlosForm1& c, QWidget* janela, const QString* separador, Notificador& notificador) {
    c.Label1 = rotulo(janela, "Label1", QStringLiteral("Indutância"),
                      rectTwips(120, 1560, 1695, 255), cor::kVerde);
    c.IndNAlt = campo(janela, "IndNAlt", 4, rectTwips(2280, 1560, 1095, 315), separador,
                      notificador, c.Label1);
    c.Combo1 = coloca(new ListaUnidades(janela), "Combo1", rectTwips(3480, 1560, 750, 315));
    c.Label2 = rotulo(janela, "Label2", QStringLiteral("mm"), rectTwips(3600, 1560, 495, 255),
                      cor::kVerde);

    c.Label3 = rotulo(janela, "Label3", QStringLiteral("Diâmetro do núcleo"),
                      rectTwips(120, 2040, 1575, 255), cor::kVerde);
    c.Dnucleo = campo(janela, "Dnucleo", 5, rectTwips(2280, 2040, 1095, 285), separador,
                      notificador, c.Label3);
    c.Label4 = rotulo(janela, "Label4", QStringLiteral("mm"), rectTwips(3600, 2040, 375, 255),
                      cor::kVerde);

    c.Label5 = rotulo(janela, "Label5", QStringLiteral("Diâmetro do fio"),
                      rectTwips(120, 2520, 1695, 255), cor::kVerde);
    c.Dfio = campo(janela, "Dfio", 4, rectTwips(2280, 2520, 1095, 285), separador, notificador,
                   c.Label5);
    c.Label6 = rotulo(janela, "Label6", QStringLiteral("mm"), rectTwips(3600, 2520, 375, 255),
                      cor::kVerde);

    c.Label8 = rotulo(janela, "Label8", QStringLiteral("Espaço entre espiras"),
                      rectTwips(120, 3000, 2055, 255), cor::kVerde);
    c.EspComp = campo(janela, "EspComp", 5, rectTwips(2280, 3000, 1095, 285), separador,
                      notificador, c.Label8);
    c.EspComp->setText(QStringLiteral("0"));
    c.Label9 = rotulo(janela, "Label9", QStringLiteral("mm"), rectTwips(3600, 3000, 375, 255),
                      cor::kVerde);
}

// "Calcular", the three result panes, the shape's indicator and the notes' button.
void criaResultados(ControlosForm1& c, QWidget* janela, Notificador& notificador) {
    c.Command1 = coloca(new QPushButton(QStringLiteral("Calcular"), janela), "Command1",
                        rectTwips(1920, 3480, 1815, 495));
    c.Command1->setFont(fonteSans(12, true));
    c.Command1->setDefault(true);
    c.Command1->setAutoDefault(true);

    c.Label7 = rotulo(janela, "Label7", QStringLiteral("Resultados:"),
                      rectTwips(360, 3840, 1095, 255), cor::kBranco);

    c.Resulta1 = painel(janela, "Resulta1", QStringLiteral("Resultado 1"),
                        rectTwips(0, 4100, 3100, 2415));
    c.Resulta2 = painel(janela, "Resulta2", QStringLiteral("Resultado 2"),
                        rectTwips(3200, 4100, 3100, 2415));
    c.Resulta3 = painel(janela, "Resulta3", QStringLiteral("Resultado 3"),
                        rectTwips(6400, 4095, 3100, 2415));

    c.Frame2 = coloca(new IndicadorForma(notificador, janela), "Frame2",
                      rectTwips(1080, 6520, 1695, 375));
    c.Frame2->setFont(fonteSans(8.25, true));

    c.Command2 = coloca(new QPushButton(QStringLiteral("Considerações I"), janela), "Command2",
                        rectTwips(3840, 6600, 2175, 255));
    c.Command2->setFont(fonteSans(9.75, true));
    c.Command2->setAutoDefault(true);

    c.Label11 = rotulo(janela, "Label11", QStringLiteral("Nuvelta - cálculo de bobinas"),
                       rectTwips(7200, 6600, 2190, 255), cor::kCinzento);
}

}  // namespace

// In the form's order, top to bottom: the order they are made in stays the same.
ControlosForm1 criaControlos(QWidget* janela, const QString* separador,
                             Notificador& notificador) {
    ControlosForm1 c{};
    criaModos(c, janela);
    criaCampos(c, janela, separador, notificador);
    criaResultados(c, janela, notificador);
    return c;
}

}  // namespace nuvelta::ui
