// The one frequency reader: what each refused text is refused for, and a
// number without a unit in the caller's unit.
#include <gtest/gtest.h>

#include "frequencia.h"

namespace nuvelta {
namespace {

TEST(Frequencia, ANumberWithoutAUnitIsInTheCallersUnit) {
    EXPECT_DOUBLE_EQ(*leFrequencia("7,1", 1e6).hertz, 7.1e6);
    EXPECT_DOUBLE_EQ(*leFrequencia("455", 1e3).hertz, 455e3);
    // A typed unit wins over the caller's.
    const LeituraFrequencia k = leFrequencia("455k", 1e6);
    EXPECT_DOUBLE_EQ(*k.hertz, 455e3);
    EXPECT_TRUE(k.comUnidade);
    EXPECT_EQ(k.unidade, "k");
    EXPECT_FALSE(leFrequencia("7,1", 1e6).comUnidade);
    // Small numbers are not cut to a number of decimals.
    EXPECT_DOUBLE_EQ(*leFrequencia("0,0001", 1e6).hertz, 100);
    // A no-break space between the number and its unit.
    EXPECT_DOUBLE_EQ(*leFrequencia("7,1\xC2\xA0MHz").hertz, 7.1e6);
}

TEST(Frequencia, EachRefusalSaysWhy) {
    const struct {
        const char* texto;
        double semUnidade;
        ErroFrequencia erro;
        const char* motivo;
    } casos[] = {
        {"", 1e6, ErroFrequencia::Vazia, "falta a frequência"},
        {"  ", 1e6, ErroFrequencia::Vazia, "falta a frequência"},
        {"0", 1e6, ErroFrequencia::Zero, "não pode ser zero"},
        {"0,000", 1e6, ErroFrequencia::Zero, "não pode ser zero"},
        {"1e3", 1e6, ErroFrequencia::Expoente, "sem expoente"},
        {"2E+6", 1, ErroFrequencia::Expoente, "sem expoente"},
        {"7,1 Mhz", 1e6, ErroFrequencia::Unidade, "unidade desconhecida: \"Mhz\" em \"7,1 Mhz\""},
        {"7,1 MHZ", 1e6, ErroFrequencia::Unidade, "unidade desconhecida"},
        {"7,1 m", 1e6, ErroFrequencia::Mili, "m seria mili"},
        {"7,1 mHz", 1e6, ErroFrequencia::Mili, "m seria mili"},
        {"abc", 1e6, ErroFrequencia::Forma, "frequência inválida: \"abc\""},
        {"7,1,1", 1e6, ErroFrequencia::Forma, "frequência inválida"},
        {"7,1 M!", 1e6, ErroFrequencia::Forma, "frequência inválida"},
        {"-7", 1e6, ErroFrequencia::Negativa, "negativa"},
        {"101 GHz", 1e6, ErroFrequencia::Alta, "100 GHz"},
        {"200000", 1e6, ErroFrequencia::Alta, "100 GHz"},
        {"0,5", 1, ErroFrequencia::Baixa, "pelo menos 1 Hz"},
        {"0,0000001", 1e6, ErroFrequencia::Baixa, "pelo menos 1 Hz"},
    };
    for (const auto& c : casos) {
        const LeituraFrequencia l = leFrequencia(c.texto, c.semUnidade);
        EXPECT_FALSE(l.hertz) << c.texto;
        EXPECT_EQ(l.erro, c.erro) << c.texto;
        EXPECT_NE(motivoFrequencia(l, c.texto).find(c.motivo), std::string::npos)
            << c.texto << ": " << motivoFrequencia(l, c.texto);
    }
}

}  // namespace
}  // namespace nuvelta
