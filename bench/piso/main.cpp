// The floor of the start-up comparison: the cheapest Qt Widgets window that
// holds what the main window holds, the same number and kinds of controls
// with the same texts, places and window size, but stock widgets only, the
// default font, style and palette, no icon and no pictures. It ends at its
// first completed paint.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include "primeira_pintura.h"

namespace {

// Places from twips, 15 to the pixel, as the main window does.
QRect r(int x, int y, int w, int h) {
    auto px = [](int t) { return (t + 7) / 15; };
    return QRect(px(x), px(y), px(w), px(h));
}

template <typename W>
W* em(W* w, const QRect& g) {
    w->setGeometry(g);
    return w;
}

QLabel* rotulo(QWidget* pai, const char* texto, const QRect& g) {
    return em(new QLabel(QString::fromUtf8(texto), pai), g);
}

QRadioButton* opcao(QWidget* pai, const char* texto, const QRect& g) {
    return em(new QRadioButton(QString::fromUtf8(texto), pai), g);
}

QFrame* painel(QWidget* pai, const QRect& g) {
    QFrame* f = em(new QFrame(pai), g);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return f;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuvelta::bench::SaidaNaPrimeiraPintura saida;

    QWidget janela;
    janela.setWindowTitle(QStringLiteral("  Nuvelta"));
    janela.resize(648, 488);

    rotulo(&janela, "Bobinas circulares com núcleo de ar", r(4080, 0, 5415, 495));
    auto* frame1 = em(new QGroupBox(QStringLiteral("Modo"), &janela), r(120, 120, 3735, 1215));
    opcao(frame1, "Calcular L fornecendo dimensões da bobina", r(120, 360, 3495, 255));
    opcao(frame1, "Calcular dimensões da bobina fornecendo L", r(120, 720, 3495, 375))
        ->setChecked(true);
    auto* frame3 = em(new QGroupBox(QStringLiteral("Camadas de espiras"), &janela),
                      r(4800, 480, 4575, 615));
    opcao(frame3, " Uma camada", r(360, 240, 1695, 255))->setChecked(true);
    opcao(frame3, " Várias camadas", r(2520, 240, 1935, 255));

    // The two diagrams: a picture control each, empty, the second hidden.
    em(new QLabel(&janela), r(5040, 1155, 4395, 2850));
    em(new QLabel(&janela), r(5040, 1200, 4395, 2850))->hide();

    rotulo(&janela, "Indutância", r(120, 1560, 1695, 255));
    em(new QLineEdit(&janela), r(2280, 1560, 1095, 315))->setMaxLength(4);
    auto* unidade = em(new QComboBox(&janela), r(3480, 1560, 750, 315));
    unidade->addItems({QStringLiteral(" H"), QStringLiteral(" mH"), QString::fromUtf8(" µH"),
                       QStringLiteral(" nH")});
    unidade->setCurrentIndex(2);
    rotulo(&janela, "mm", r(3600, 1560, 495, 255))->hide();
    rotulo(&janela, "Diâmetro do núcleo", r(120, 2040, 1575, 255));
    em(new QLineEdit(&janela), r(2280, 2040, 1095, 285))->setMaxLength(5);
    rotulo(&janela, "mm", r(3600, 2040, 375, 255));
    rotulo(&janela, "Diâmetro do fio", r(120, 2520, 1695, 255));
    em(new QLineEdit(&janela), r(2280, 2520, 1095, 285))->setMaxLength(4);
    rotulo(&janela, "mm", r(3600, 2520, 375, 255));
    rotulo(&janela, "Espaço entre espiras", r(120, 3000, 2055, 255));
    em(new QLineEdit(QStringLiteral("0"), &janela), r(2280, 3000, 1095, 285))->setMaxLength(5);
    rotulo(&janela, "mm", r(3600, 3000, 375, 255));

    auto* calcular = em(new QPushButton(QStringLiteral("Calcular"), &janela),
                        r(1920, 3480, 1815, 495));
    calcular->setDefault(true);
    rotulo(&janela, "Resultados:", r(360, 3840, 1095, 255));
    painel(&janela, r(0, 4100, 3100, 2415));
    painel(&janela, r(3200, 4100, 3100, 2415));
    painel(&janela, r(6400, 4095, 3100, 2415));
    em(new QGroupBox(QStringLiteral("Factor de forma"), &janela), r(1080, 6520, 1695, 375))->hide();
    em(new QPushButton(QString::fromUtf8("Considerações I"), &janela), r(3840, 6600, 2175, 255));
    rotulo(&janela, "Nuvelta - cálculo de bobinas", r(7200, 6600, 2190, 255));

    const QRect ecra = janela.screen()->geometry();
    janela.move(ecra.center() - janela.rect().center());
    janela.show();
    return app.exec();
}
