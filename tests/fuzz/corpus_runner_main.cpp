// Runs a fuzz target over the files of the folders (or the files) given, once each, as libFuzzer
// does with a corpus and no time to search: what the test suite checks of every fuzz target.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_files.h"

namespace {

void RunOne(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        if (!std::filesystem::is_directory(given)) {
            RunOne(given);
            ++inputs;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(given)) {
            if (entry.is_regular_file()) {
                RunOne(entry.path());
                ++inputs;
            }
        }
    }
    std::cout << argv[0] << ": " << inputs << " inputs, no failure\n";
    return inputs > 0 ? 0 : 1;
}
