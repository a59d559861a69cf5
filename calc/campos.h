#pragma once
// The four entry fields' texts, exactly as typed. Reports echo these, never
// the numbers read from them.

#include <string>

namespace nuvelta {

struct TextosCampos {
    std::string IndNAlt;
    std::string Dnucleo;
    std::string Dfio;
    std::string EspComp;
};

inline bool operator==(const TextosCampos& a, const TextosCampos& b) {
    return a.IndNAlt == b.IndNAlt && a.Dnucleo == b.Dnucleo && a.Dfio == b.Dfio &&
           a.EspComp == b.EspComp;
}

}  // namespace nuvelta
