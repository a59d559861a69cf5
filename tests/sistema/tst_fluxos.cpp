// Text for a console goes out in whole UTF-8 sequences: a letter cut between
// two writes waits for its other bytes instead of reaching the console as
// two letters of its own.

#include <gtest/gtest.h>

#include <string>

#include "fluxos_padrao.h"

using nuvelta::prefixoUtf8Inteiro;

struct CasoUtf8 {
    const char* nome;
    std::string texto;
    std::size_t inteiro;
};

class PrefixoUtf8 : public testing::TestWithParam<CasoUtf8> {};

TEST_P(PrefixoUtf8, EndsOnAWholeSequence) {
    EXPECT_EQ(prefixoUtf8Inteiro(GetParam().texto), GetParam().inteiro);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrefixoUtf8,
    testing::Values(
        CasoUtf8{"vazio", "", 0}, CasoUtf8{"ascii", "Q = 195\n", 8},
        // "ã" is C3 A3, "µ" C2 B5, "±" C2 B1: whole, or cut after the lead.
        CasoUtf8{"a_til_inteiro", "n\xC3\xA3o", 4}, CasoUtf8{"a_til_cortado", "n\xC3", 1},
        CasoUtf8{"micro_cortado", "10 \xC2", 3}, CasoUtf8{"mais_menos_inteiro", "(\xC2\xB1", 3},
        // "Ω" (U+2126) E2 84 A6 and an emoji F0 9F 94 8C, cut at every byte.
        CasoUtf8{"tres_1", "R \xE2", 2}, CasoUtf8{"tres_2", "R \xE2\x84", 2},
        CasoUtf8{"tres_inteiro", "R \xE2\x84\xA6", 5}, CasoUtf8{"quatro_3", "\xF0\x9F\x94", 0},
        CasoUtf8{"quatro_inteiro", "\xF0\x9F\x94\x8C", 4},
        // Bytes that are not UTF-8 go out as they are.
        CasoUtf8{"continuacao_solta", "a\x80\x80\x80\x80", 5}, CasoUtf8{"latin1", "a\xE3o", 3}),
    [](const testing::TestParamInfo<CasoUtf8>& i) { return std::string(i.param.nome); });
