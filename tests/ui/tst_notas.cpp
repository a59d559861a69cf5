// The notes windows behind "Considerações I" and "Considerações II": which
// one opens, its frame, size and button, one copy of each, centred when
// created, not modal, and closing with OK.

#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include "janela_notas.h"
#include "janela_teste.h"
#include "twips.h"

using nuvelta::ui::JanelaNotas;
using nuvelta::ui::px;
using nuvelta::ui::rectTwips;

namespace {

// Centred to the pixel with its own outer size (under a window manager, its
// own frame, not the main window's), once the window manager has framed it.
#define VERIFICA_CENTRADA(j)                                                   \
    do {                                                                       \
        if (comGestorJanelas()) QTRY_VERIFY((j)->exterior().size() != (j)->size()); \
        QTRY_COMPARE((j)->exterior(), centrado((j), (j)->exterior().size()));  \
    } while (false)

}  // namespace

class TesteNotas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { nuvelta::ui::configuraAplicacao(*qobject_cast<QApplication*>(qApp)); }

    void abreADoModo_data();
    void abreADoModo();
    void umaSoCopiaQueVemAFrente();
    void okFechaEReabreCentrada();
    void asDuasAbertasEJanelaPrincipalUsavel();
    void ultimaJanelaFechada();
};

void TesteNotas::abreADoModo_data() {
    QTest::addColumn<QString>("Modo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QSize>("cliente");
    QTest::addColumn<QRect>("botao");
    QTest::addColumn<qreal>("pontos");
    QTest::addColumn<bool>("dialogo");

    const QRect ok1 = rectTwips(2160, 5040, 1935, 495);
    const QRect ok2 = rectTwips(4080, 2280, 2055, 735);
    QTest::newRow("N1camada") << "N1camada" << "About1" << "  Bobinas de uma camada"
                              << QSize(427, 378) << ok1 << 13.5 << true;
    QTest::newRow("L1camada") << "L1camada" << "About1" << "  Bobinas de uma camada"
                              << QSize(427, 378) << ok1 << 13.5 << true;
    QTest::newRow("NVcamadas") << "NVcamadas" << "About2" << " Bobinas de várias camadas"
                               << QSize(426, 432) << ok2 << 18.0 << false;
    QTest::newRow("LVcamadas") << "LVcamadas" << "About2" << " Bobinas de várias camadas"
                               << QSize(426, 432) << ok2 << 18.0 << false;
}

void TesteNotas::abreADoModo() {
    QFETCH(QString, Modo);
    QFETCH(QString, nome);
    QFETCH(QString, titulo);
    QFETCH(QSize, cliente);
    QFETCH(QRect, botao);
    QFETCH(qreal, pontos);
    QFETCH(bool, dialogo);

    JanelaTeste t;
    t.escolheModo(Modo);
    t.clica(t.c().Command2);
    const auto& notas = t.janela->notas();
    JanelaNotas* j = nome == QLatin1String("About1") ? notas.About1() : notas.About2();
    QVERIFY(j);
    QVERIFY(!(nome == QLatin1String("About1") ? notas.About2() : notas.About1()));
    QVERIFY(QTest::qWaitForWindowExposed(j));
    QCOMPARE(j->objectName(), nome);
    QCOMPARE(j->windowTitle(), titulo);
    QCOMPARE(j->size(), cliente);
    QCOMPARE(j->minimumSize(), cliente);
    QCOMPARE(j->maximumSize(), cliente);
    QVERIFY(!j->isModal());
    QVERIFY(!j->parentWidget());
    QVERIFY(!j->windowIcon().isNull());
    QVERIFY(j->testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags f = j->windowFlags();
    QCOMPARE(j->windowType(), dialogo ? Qt::Dialog : Qt::Window);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(bool(f & Qt::WindowMinimizeButtonHint), !dialogo);
    VERIFICA_CENTRADA(j);

    QCOMPARE(j->botaoOk()->text(), QStringLiteral("OK"));
    QCOMPARE(j->botaoOk()->geometry(), botao);
    QCOMPARE(j->botaoOk()->font().pointSizeF(), pontos);
    QVERIFY(j->botaoOk()->font().bold());
    QCOMPARE(j->findChildren<QWidget*>().size(), 1);

    // The page is drawn: black text on white.
    QVERIFY(j->paginaCarregada());
    const QImage img = j->grab().toImage();
    int escuros = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < img.width(); ++x) escuros += qGray(img.pixel(x, y)) < 100;
    QVERIFY(escuros > 50);
    QVERIFY(j->accessibleDescription().contains(QStringLiteral("L = µH")));
}

void TesteNotas::umaSoCopiaQueVemAFrente() {
    JanelaTeste t;
    t.clica(t.c().Command2);
    QPointer<JanelaNotas> j = t.janela->notas().About1();
    QVERIFY(QTest::qWaitForWindowExposed(j));
    VERIFICA_CENTRADA(j);
    // The user moves it.
    j->move(10, 20);
    QTRY_COMPARE(j->exterior().topLeft(), QPoint(10, 20));
    const QPoint onde = j->pos();

    QApplication::setActiveWindow(t.janela.get());
    t.clica(t.c().Command2);
    QCOMPARE(t.janela->notas().About1(), j.data());
    const QWidgetList janelas = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(janelas.begin(), janelas.end(),
                           [](QWidget* w) { return w->objectName() == QLatin1String("About1"); }),
             1);
    QCOMPARE(j->pos(), onde);
    QTRY_VERIFY(j->isActiveWindow());
    QCOMPARE(j->exterior().topLeft(), QPoint(10, 20));
}

void TesteNotas::okFechaEReabreCentrada() {
    JanelaTeste t;
    t.escolheModo(QStringLiteral("NVcamadas"));
    t.clica(t.c().Command2);
    QPointer<JanelaNotas> j = t.janela->notas().About2();
    QVERIFY(QTest::qWaitForWindowExposed(j));
    VERIFICA_CENTRADA(j);
    j->move(5, 5);
    QTRY_COMPARE(j->exterior().topLeft(), QPoint(5, 5));
    QTest::mouseClick(j->botaoOk(), Qt::LeftButton);
    QTRY_VERIFY(!j);  // closed and deleted
    QVERIFY(!t.janela->notas().About2());

    t.clica(t.c().Command2);
    j = t.janela->notas().About2();
    QVERIFY(j);
    VERIFICA_CENTRADA(j);
    // Enter presses OK, the window's only control.
    QVERIFY(QTest::qWaitForWindowActive(j));
    QTest::keyClick(j->botaoOk(), Qt::Key_Return);
    QTRY_VERIFY(!j);
}

void TesteNotas::asDuasAbertasEJanelaPrincipalUsavel() {
    JanelaTeste t;
    const auto& c = t.c();
    t.clica(c.Command2);
    t.clica(c.Option4);
    QVERIFY(t.janela->notas().About1());  // a mode change leaves it open
    t.clica(c.Command2);
    QVERIFY(t.janela->notas().About1() && t.janela->notas().About2());
    QVERIFY(t.janela->notas().About1()->isVisible() && t.janela->notas().About2()->isVisible());

    // The main window goes on working meanwhile.
    QApplication::setActiveWindow(t.janela.get());
    QVERIFY(QTest::qWaitForWindowActive(t.janela.get()));
    t.clica(c.Option3);
    t.escreveCampos(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"),
                    QStringLiteral("0"));
    t.clica(c.Command1);
    QCOMPARE(t.estado().anel.Contador, 1);
    QVERIFY(t.janela->notas().About2()->isVisible());
}

void TesteNotas::ultimaJanelaFechada() {
    // The program ends with its last window, whichever it is: closing the
    // main window leaves a notes window open and the program running.
    JanelaTeste t;
    t.clica(t.c().Command2);
    QPointer<JanelaNotas> j = t.janela->notas().About1();
    QSignalSpy ultima(qApp, &QGuiApplication::lastWindowClosed);
    bool notasAbertas = false;
    bool aindaACorrer = false;
    QTimer::singleShot(0, [&] {
        t.janela->close();
        QTimer::singleShot(20, [&] {
            notasAbertas = j && j->isVisible();
            aindaACorrer = ultima.isEmpty();
            if (j) j->close();
        });
    });
    QTimer::singleShot(10000, qApp, &QCoreApplication::quit);  // only if it failed
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
    QVERIFY(notasAbertas);
    QVERIFY(aindaACorrer);
    QCOMPARE(ultima.count(), 1);
}

QTEST_MAIN(TesteNotas)
#include "tst_notas.moc"
