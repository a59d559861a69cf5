// nuvelta-calc on the bench: --spice and --touchstone out, --medicao in
// (the "MEDIÇÃO:" block and the "medicao" JSON object), and the options'
// errors.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ferramenta.h"
#include "medicao.h"
#include "touchstone.h"

using namespace nuvelta;
namespace fs = std::filesystem;

namespace {

SaidaFerramenta corre(QStringList args) {
    args.prepend("nuvelta-calc");
    return executaFerramenta(args);
}

QJsonObject json(const SaidaFerramenta& s) { return QJsonDocument::fromJson(QByteArray::fromStdString(s.saida)).object(); }

QString caminho(const char* nome) {
    const fs::path p = fs::temp_directory_path() / "nuvelta_bancada_cli";
    fs::create_directories(p);
    return QString::fromStdString((p / nome).string());
}

void escreve(const QString& ficheiro, const std::string& texto) {
    std::ofstream(ficheiro.toStdString(), std::ios::binary) << texto;
}

// A coil of known elements: 10 µH, 1.2 pF, R(f) = 0.07·(1 + 3·10⁻⁴·√f) Ω.
std::complex<double> conhecida(double f) {
    bancada::AjusteMedicao c;
    c.L_H = 10e-6;
    c.C_propria_F = 1.2e-12;
    c.R_cc_ohm = 0.07;
    c.b = 3e-4;
    return c.Z(f);
}

const QStringList kBobina{"N1camada", "10", "10", "1", "0"};

}  // namespace

// The model's own reflection, written and read back: every measured figure
// is the analysis's, within a tenth of a per cent.
TEST(FerramentaBancada, IdaEVoltaPeloTouchstone) {
    const QString f = caminho("modelo.s1p");
    const SaidaFerramenta escrito = corre(QStringList{"--analise", "--touchstone", f, "--pontos", "401"} + kBobina);
    ASSERT_EQ(escrito.codigo, 0) << escrito.erros;
    std::ifstream i(f.toStdString());
    std::string primeira, opcoes;
    std::getline(i, primeira);
    std::getline(i, opcoes);
    EXPECT_EQ(opcoes, "# Hz S RI R 50");

    const SaidaFerramenta s =
        corre(QStringList{"--json", "--analise", "--frequencia", "7.1M", "--medicao", f} + kBobina);
    ASSERT_EQ(s.codigo, 0) << s.erros;
    const QJsonObject m = json(s).value("medicao").toObject();
    EXPECT_EQ(m.keys(), (QStringList{"L_H", "Q", "R_ohm", "ajuste", "dentro_da_tolerancia", "desvios_pct",
                                     "f_ressonancia_Hz", "frequencia_Hz", "pontos"}));
    const QJsonObject d = m.value("desvios_pct").toObject();
    EXPECT_EQ(d.keys(), (QStringList{"L_H", "Q", "R_ohm", "f_ressonancia_Hz"}));
    for (const QString& k : d.keys()) {
        EXPECT_LT(std::fabs(d.value(k).toDouble()), 0.1) << k.toStdString();
        EXPECT_TRUE(m.value("dentro_da_tolerancia").toObject().value(k).toBool()) << k.toStdString();
    }
    EXPECT_EQ(m.value("ajuste").toObject().keys(),
              (QStringList{"C_propria_F", "L_H", "R_cc_ohm", "a", "b", "pontos", "residuo_pct"}));
    const QJsonObject a = json(s).value("analise").toObject();
    EXPECT_NEAR(m.value("f_ressonancia_Hz").toDouble() / a.value("f_ressonancia_Hz").toDouble(), 1, 0.001);
}

// A known circuit measured in series between two ports (S21): the fit gives
// its elements within 0.5 %; the block says it, with the comma when asked.
TEST(FerramentaBancada, DuasPortasEmSerie) {
    std::ostringstream o;
    o.precision(12);
    o << "! em série\r\n# MHz S RI R 50\r\n";
    for (int i = 0; i <= 300; ++i) {
        const double f = 1e5 * std::pow(600.0, i / 300.0);
        const std::complex<double> z = conhecida(f), s21 = 100.0 / (100.0 + z), s11 = z / (z + 100.0);
        o << f / 1e6 << ' ' << s11.real() << ' ' << s11.imag() << ' ' << s21.real() << ' ' << s21.imag() << ' '
          << s21.real() << ' ' << s21.imag() << ' ' << s11.real() << ' ' << s11.imag() << "\r\n";
    }
    const QString f = caminho("serie.s2p");
    escreve(f, o.str());
    const SaidaFerramenta s = corre(QStringList{"--json", "--analise", "--medicao", f, "--ligacao", "serie"} + kBobina);
    ASSERT_EQ(s.codigo, 0) << s.erros;
    const QJsonObject a = json(s).value("medicao").toObject().value("ajuste").toObject();
    EXPECT_NEAR(a.value("L_H").toDouble() / 10e-6, 1, 0.005);
    EXPECT_NEAR(a.value("C_propria_F").toDouble() / 1.2e-12, 1, 0.005);
    const double rcc = a.value("R_cc_ohm").toDouble();
    for (double x : {1e5, 1e7}) {
        const double r = rcc * (a.value("a").toDouble() + a.value("b").toDouble() * std::sqrt(x));
        EXPECT_NEAR(r / (0.07 * (1 + 3e-4 * std::sqrt(x))), 1, 0.005) << x;
    }
    const SaidaFerramenta t =
        corre(QStringList{"--separador", "virgula", "--analise", "--medicao", f} + kBobina);  // .s2p: série by default
    ASSERT_EQ(t.codigo, 0) << t.erros;
    const std::size_t bloco = t.saida.find("\nMEDIÇÃO:\nFicheiro de medição = serie.s2p (em série entre duas portas, 301 pontos de 100 kHz a 60 MHz)\n");
    ASSERT_NE(bloco, std::string::npos) << t.saida;
    EXPECT_NE(t.saida.find("Ressonância própria medida = 45,9 MHz", bloco), std::string::npos) << t.saida;
}

// The SPICE subcircuit on standard output alone, for a pipe.
TEST(FerramentaBancada, SpiceNaSaidaPadrao) {
    const SaidaFerramenta s = corre(QStringList{"--analise", "--spice", "-"} + kBobina);
    ASSERT_EQ(s.codigo, 0) << s.erros;
    EXPECT_EQ(s.saida.rfind("* bobina_92esp_n10mm_f1mm: ", 0), 0u) << s.saida;
    EXPECT_NE(s.saida.find("\n.subckt bobina_92esp_n10mm_f1mm a b\n"), std::string::npos);
    EXPECT_EQ(s.saida.find("ANÁLISE:"), std::string::npos);
}

// A file refused: status 1, the line named, nothing else shown.
struct CasoFicheiro {
    const char* nome;
    const char* ficheiro;
    const char* texto;  // null: the file is not there
    QStringList mais;
    const char* diz;
};

class FicheiroRecusado : public testing::TestWithParam<CasoFicheiro> {};

TEST_P(FicheiroRecusado, EstadoUmENomeiaALinha) {
    const CasoFicheiro& c = GetParam();
    const QString f = caminho(c.ficheiro);
    if (c.texto) escreve(f, c.texto);
    else fs::remove(f.toStdString());
    const SaidaFerramenta s = corre(QStringList{"--analise", "--medicao", f} + c.mais + kBobina);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.saida, "");
    EXPECT_NE(s.erros.find(c.diz), std::string::npos) << s.erros;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FicheiroRecusado,
    testing::Values(CasoFicheiro{"Virgula", "virgula.s1p", "# Hz S RI\n1 0 0\n2 0,5 0\n", {}, "linha 3: «0,5» não é um número"},
                    CasoFicheiro{"DuasPortasLidaComoUma", "duas.s1p", "# Hz S RI\n1 0 0 1 0 1 0 0 0\n", {}, "linha 2: 9 números"},
                    CasoFicheiro{"SemOpcoes", "sem.s1p", "1 0 0\n", {}, "linha 1: dados antes da linha de opções"},
                    CasoFicheiro{"SerieComUmaPorta", "uma.s1p", "# Hz S RI\n1 0 0\n", {"--ligacao", "serie"}, "duas portas"},
                    CasoFicheiro{"NaoExiste", "nao-existe.s1p", nullptr, {}, "não foi possível abrir"}),
    [](const testing::TestParamInfo<CasoFicheiro>& i) { return std::string(i.param.nome); });

// Options out of place: a usage error (status 2), saying which.
TEST(FerramentaBancada, OpcoesForaDoLugar) {
    struct {
        QStringList args;
        const char* diz;
    } casos[] = {
        {QStringList{"--spice", "x.cir"} + kBobina, "--spice só serve com --analise"},
        {QStringList{"--analise", "--de", "1M"} + kBobina, "--de só serve com --touchstone"},
        {QStringList{"--analise", "--medicao", "a.s1p", "--ligacao", "ponte"} + kBobina, "--ligacao: \"ponte\""},
        {QStringList{"--analise", "--touchstone", "a.s1p", "--pontos", "1"} + kBobina, "--pontos"},
        {QStringList{"--analise", "--touchstone", "a.s1p", "--de", "10M", "--ate", "1M"} + kBobina, "--ate tem de ser maior"},
        {QStringList{"--analise", "--spice", "-", "--touchstone", "-"} + kBobina, "não podem ir ambos"},
        {QStringList{"--lote", "-", "--spice", "x.cir"}, "--spice não se usa com --lote"},
    };
    for (const auto& c : casos) {
        const SaidaFerramenta s = corre(c.args);
        EXPECT_EQ(s.codigo, 2) << c.args.join(' ').toStdString();
        EXPECT_NE(s.erros.find(c.diz), std::string::npos) << s.erros;
    }
}
