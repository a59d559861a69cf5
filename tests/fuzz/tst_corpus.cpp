// Every seed of the fuzzer's corpus, and every input it ever found failing
// (kept there once fixed), passes the fuzzer's checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "verificacao.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> entradas() {
    std::vector<fs::path> v;
    for (const auto& e : fs::directory_iterator(NUVELTA_CORPUS)) {
        if (e.is_regular_file()) v.push_back(e.path());
    }
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

TEST(CorpusDoFuzzer, EveryInputPassesTheChecks) {
    const auto todas = entradas();
    ASSERT_FALSE(todas.empty());
    for (const fs::path& p : todas) {
        std::ifstream f(p, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
        const std::string falha = nuvelta::verificaCalcular(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(falha, "") << p.filename();
    }
}
