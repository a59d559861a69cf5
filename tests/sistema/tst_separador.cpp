#include <gtest/gtest.h>

#include "separador.h"
#include "../nome_caso.h"

using namespace nuvelta;

namespace {

struct CasoLocal {
    const char* nome;
    const char* Separador;
    char caracter;
};

class SeparadorDoLocal : public ::testing::TestWithParam<CasoLocal> {};

// "1,2" reads 12 where the comma groups digits, 1.2 where it is the decimal
// separator, and neither where it is no number at all.
TEST_P(SeparadorDoLocal, FromReadingOneCommaTwo) {
    const QLocale locale(QString::fromLatin1(GetParam().nome));
    EXPECT_EQ(detectaSeparador(locale), QString::fromLatin1(GetParam().Separador));
    EXPECT_EQ(caracterSeparador(detectaSeparador(locale), locale), GetParam().caracter);
}

INSTANTIATE_TEST_SUITE_P(Tabela, SeparadorDoLocal,
                         ::testing::Values(CasoLocal{"en_US", "ponto", '.'},
                                           CasoLocal{"pt_PT", "virgula", ','},
                                           CasoLocal{"de_DE", "virgula", ','},
                                           CasoLocal{"pt_BR", "virgula", ','},
                                           CasoLocal{"fr_FR", "virgula", ','},
                                           CasoLocal{"C", "ponto", '.'},
                                           // The apostrophe groups, the point is decimal.
                                           CasoLocal{"de_CH", "", '.'}),
    nome_caso::nomes([](const CasoLocal& c) { return nome_caso::limpo(c.nome); }));

}  // namespace

TEST(ConverteNumeroLocal, GroupMarksAnywhereAreDropped) {
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(converteNumeroLocal(en, "1,2"), 12);
    EXPECT_EQ(converteNumeroLocal(en, "1,234.5"), 1234.5);
    EXPECT_EQ(converteNumeroLocal(en, "abc"), std::nullopt);
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    EXPECT_EQ(converteNumeroLocal(pt, "1,2"), 1.2);
}
