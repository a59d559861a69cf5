// What the window meets on Windows and not on Linux: fonts that must come
// with the program (Windows seldom has Arial Narrow), and save paths as the
// system's dialog gives them, with backslashes and a user's folder whose name
// is not ASCII.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "calcular.h"
#include "analise/escolha_ficheiro.h"
#include "comum/fontes.h"
#include "analise/janela_analise.h"
#include "relatorio.h"

namespace {

// Answers the save dialog with a path of the test's.
struct EscolhaGravada : nuvelta::ui::EscolhaFicheiro {
    QString resposta;
    QString ondeGuardar(QWidget*, const QString&, const QString&, const QString&) override {
        return resposta;
    }
};

nuvelta::ui::BobinaRelatorio bobina10uH() {
    nuvelta::PedidoCalcular pedido;
    pedido.Modo = "N1camada";
    pedido.Camadas = "Calc1";
    pedido.campos = {"10", "10", "1", "0"};
    const nuvelta::RespostaCalcular r = nuvelta::calcular(pedido);
    nuvelta::ui::BobinaRelatorio b;
    b.numero = 1;
    b.Modo = QStringLiteral("N1camada");
    if (r.relatorio) b.texto = QString::fromStdString(nuvelta::textoPlano(*r.relatorio));
    if (r.grandezas) b.grandezas = *r.grandezas;
    return b;
}

}  // namespace

class TestePlataforma : public QObject {
    Q_OBJECT
private slots:
    void fontesDoPrograma();
    void pastaInicial_data();
    void pastaInicial();
    void guardarGrafico_data();
    void guardarGrafico();
};

// The package's fonts folder: the faces the window asks for, registered.
void TestePlataforma::fontesDoPrograma() {
    QCOMPARE(nuvelta::ui::registaFontesDoPrograma(QStringLiteral("nao/existe")), 0);
    QCOMPARE(nuvelta::ui::registaFontesDoPrograma(QStringLiteral(NUVELTA_FONTES)), 8);
    QCOMPARE(QFontInfo(nuvelta::ui::fonteJanela()).family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(QFontInfo(nuvelta::ui::fontePainel()).family(), QStringLiteral("Liberation Sans Narrow"));
    QCOMPARE(QFontInfo(nuvelta::ui::fonteSans(10, true)).family(), QStringLiteral("Liberation Sans"));
}

void TestePlataforma::pastaInicial_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("pasta");
    QTest::newRow("imagem") << QStringLiteral("bobina 10 µH.png") << int(QStandardPaths::PicturesLocation);
    QTest::newRow("tabela") << QStringLiteral("bobina 10 µH.csv") << int(QStandardPaths::DocumentsLocation);
}

// Before anything is saved, a save dialog starts in the user's own Pictures
// (Imagens) or Documents (Documentos) folder as Windows names it for this
// user, never in the program's folder.
void TestePlataforma::pastaInicial() {
    QFETCH(QString, nome);
    QFETCH(int, pasta);
    const QString esperada =
        QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(pasta));
    QVERIFY(!esperada.isEmpty());
    QVERIFY(QFileInfo(esperada).isDir());
    const QFileInfo sugestao(nuvelta::ui::sugestaoGuardar(nome));
    QCOMPARE(sugestao.fileName(), nome);
    QCOMPARE(QDir(sugestao.absolutePath()), QDir(esperada));
    QVERIFY(QDir(sugestao.absolutePath()) != QDir(QCoreApplication::applicationDirPath()));
}

void TestePlataforma::guardarGrafico_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("comeco");
    QTest::newRow("PNG") << QStringLiteral("gráfico da bobina.png") << QByteArray("\x89PNG");
    QTest::newRow("SVG") << QStringLiteral("gráfico da bobina.svg") << QByteArray("<?xml");
}

// The plot is saved where the dialog said, the path as the system writes it.
void TestePlataforma::guardarGrafico() {
    QFETCH(QString, nome);
    QFETCH(QByteArray, comeco);
    QTemporaryDir temp;
    const QString pasta = temp.filePath(QStringLiteral("João Conceição/Documentos"));
    QVERIFY(QDir().mkpath(pasta));
    EscolhaGravada escolha;
    escolha.resposta = QDir::toNativeSeparators(pasta + u'/' + nome);
    nuvelta::ui::JanelaAnalise janela(bobina10uH(), ',', escolha);
    janela.show();
    QVERIFY(janela.guardaGrafico());
    QFile f(pasta + u'/' + nome);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith(comeco));
}

QTEST_MAIN(TestePlataforma)
#include "tst_plataforma_janela.moc"
