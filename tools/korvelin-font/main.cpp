// korvelin-font: the console-font converter beside the editor, for work done in batches.
//   korvelin-font info FILE
//   korvelin-font convert [--to FORMAT] IN OUT
// Exit code 0 on success; 1 with a one-line message on standard error for a file that cannot
// be read, converted or written; 2 for a command line it does not understand.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_commands.h"
#include "model/font_format.h"

namespace {

constexpr std::string_view kUsage =
    "usage: korvelin-font info FILE\n"
    "       korvelin-font convert [--to FORMAT] IN OUT\n"
    "FORMAT is raw, psf1, psf2, png or bdf; without --to the name of OUT tells it (.fnt, .f08,\n"
    ".f14, .f16, .psf, .psfu, .png, .bdf), and a further .gz compresses it. IN may be any of\n"
    "them, gzip-compressed or not.\n";

constexpr int kUsageError = 2;

int Usage() {
    std::cerr << kUsage;
    return kUsageError;
}

// convert's words: the two names, and --to FORMAT anywhere among them.
std::optional<fonttool::ConvertRequest> ParseConvert(const std::vector<std::string>& words) {
    fonttool::ConvertRequest request;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--to") {
            if (i + 1 == words.size()) {
                return std::nullopt;
            }
            request.format = korvelin::FormatFromWord(words[++i]);
            if (!request.format) {
                std::cerr << "korvelin-font: unknown format " << words[i] << "\n";
                return std::nullopt;
            }
        } else {
            names.push_back(words[i]);
        }
    }
    if (names.size() != 2) {
        return std::nullopt;
    }
    request.input = names[0];
    request.output = names[1];
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (words.size() == 2 && words[0] == "info") {
        return fonttool::RunInfo(words[1], std::cout, std::cerr);
    }
    if (!words.empty() && words[0] == "convert") {
        const std::optional<fonttool::ConvertRequest> request =
            ParseConvert({words.begin() + 1, words.end()});
        if (!request) {
            return Usage();
        }
        return fonttool::RunConvert(*request, std::cerr);
    }
    return Usage();
}
