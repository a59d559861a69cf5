// A soak test of the real window: tens of thousands of random keystrokes and
// clicks from a fixed seed, under each kind of decimal separator. Digits,
// both separators, letters, backspace, DEL, cursor moves and selections,
// undo, paste and input-method text go into the four fields; option clicks,
// unit changes, "Calcular" and Enter, clicks on Frame2 and on
// "Considerações" come in between, with the recorder answering every notice.
// After every event the fields, the mode, the ring of panes, the stored
// report, the indicator, the notices, the focus and the open windows are
// checked (soak/verificacao.cpp); at the end memory must not have grown with
// the number of events.
//
// NUVELTA_SOAK_EVENTOS in the environment sets the number of events of each
// run, NUVELTA_SOAK_SEMENTE the seed of the first.

#include <QTest>

#include "aplicacao.h"
#include "soak/corrida.h"

namespace {

constexpr int kEventos = 10000;  // each run
constexpr quint32 kSemente = 20240605;
constexpr double kCrescimentoMaximoMB = 50;

int numeroDoAmbiente(const char* nome, int omissao) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? n : omissao;
}

// The offscreen platform says so each time a notes window is brought to
// the front; hundreds of those lines would hide what matters.
QtMessageHandler gestorAnterior = nullptr;
void semAvisoDeRaise(QtMsgType tipo, const QMessageLogContext& ctx, const QString& msg) {
    if (msg == QLatin1String("This plugin does not support raise()")) return;
    gestorAnterior(tipo, ctx, msg);
}

}  // namespace

class TesteSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        nuvelta::ui::configuraAplicacao(*qobject_cast<QApplication*>(qApp));
        gestorAnterior = qInstallMessageHandler(semAvisoDeRaise);
    }
    void cleanupTestCase() { qInstallMessageHandler(gestorAnterior); }

    void eventosAleatorios_data();
    void eventosAleatorios();
};

void TesteSoak::eventosAleatorios_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("Separador");
    QTest::addColumn<quint32>("semente");

    const auto base = quint32(numeroDoAmbiente("NUVELTA_SOAK_SEMENTE", int(kSemente)));
    QTest::newRow("ponto") << QLocale(QLocale::English, QLocale::UnitedStates) << "ponto" << base;
    QTest::newRow("virgula") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "virgula"
                             << base + 1;
    // The apostrophe groups digits there: no separator is found, and only
    // the length limits apply.
    QTest::newRow("sem separador") << QLocale(QLocale::German, QLocale::Switzerland) << ""
                                   << base + 2;
}

void TesteSoak::eventosAleatorios() {
    QFETCH(QLocale, locale);
    QFETCH(QString, Separador);
    QFETCH(quint32, semente);
    const int eventos = numeroDoAmbiente("NUVELTA_SOAK_EVENTOS", kEventos);
    qInfo("semente %u, %d eventos, Separador \"%s\"", semente, eventos, qPrintable(Separador));

    soak::Corrida corrida(locale, semente);
    QVERIFY(corrida.activa());
    QCOMPARE(corrida.Separador(), Separador);

    const QString erro = corrida.executa(eventos);
    if (!erro.isEmpty()) QFAIL(qPrintable(erro));

    qInfo("%s", qPrintable(corrida.resumo()));
    qInfo("relatorios %d, avisos %d, beeps %d, notas abertas %d", corrida.relatorios,
          corrida.avisos, corrida.beeps, corrida.notasAbertas);
    qInfo("RSS %.1f MB apos o aquecimento, %.1f MB no fim; heap %.1f MB e %.1f MB",
          corrida.rssAposAquecimento, corrida.rssFinal, corrida.heapAposAquecimento,
          corrida.heapFinal);
    // The run did what it is for: the ring turned, notices came, notes opened.
    QVERIFY(corrida.relatorios > eventos / 100);
    QVERIFY(corrida.avisos > eventos / 100);
    QVERIFY(corrida.notasAbertas > 0);
    QVERIFY2(corrida.heapFinal - corrida.heapAposAquecimento < kCrescimentoMaximoMB,
             "the heap grew with the number of events");
#ifndef NUVELTA_SOAK_SANITIZADO
    // Under AddressSanitizer freed memory waits in quarantine and the
    // resident set grows by design; the heap in use tells there.
    QVERIFY2(corrida.rssFinal - corrida.rssAposAquecimento < kCrescimentoMaximoMB,
             "the resident set grew with the number of events");
#endif
}

QTEST_MAIN(TesteSoak)
#include "tst_soak.moc"
