// korvelin-font: the console-font converter beside the editor, for work done in batches.
//   korvelin-font info [--unicode] FILE
//   korvelin-font convert [--to FORMAT] [--font N] IN[#CODEPAGE[/HEIGHT]] OUT
//   korvelin-font find [--all] [--extract N OUT] FILE...
// Exit code 0 on success; 1 with a one-line message on standard error for a file that cannot
// be read, converted or written; 2 for a command line it does not understand. find ends with 0
// when it found a font, 1 when none, 2 when a file could not be read.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "find_command.h"
#include "font_commands.h"
#include "model/font_format.h"

namespace {

// Shared by --help and by the usage errors. The parsers below enforce the options it describes, so
// a change to either has to be made in both.
constexpr std::string_view kUsage =
    "usage: korvelin-font info [--unicode] FILE\n"
    "       korvelin-font convert [--to FORMAT] [--font N] IN[#CODEPAGE[/HEIGHT]] OUT\n"
    "       korvelin-font find [--all] [--extract N OUT] FILE...\n"
    "FORMAT is raw, psf1, psf2, png, bdf or cpi; without --to the name of OUT tells it (.fnt,\n"
    ".f08, .f14, .f16, .psf, .psfu, .png, .bdf, .cpi, .cp), and a further .gz compresses it; a\n"
    "code-page file written holds the one font, of the code page it came from or 437. IN may be\n"
    "any of them, gzip-compressed or not; of a DOS code-page file (.cpi, .cp) info lists the\n"
    "fonts, and IN#866/14 (code page 866, 8x14) or --font N (the N-th listed) takes one.\n"
    "info --unicode also lists the Unicode table, one line for each glyph that stands for a\n"
    "character: CODE: U+XXXX ..., a sequence as U+0041+U+030A.\n"
    "find lists the fonts any files hold, best first within each file, one per line:\n"
    "FILE OFFSET BYTES-PER-CHAR ROWS LAYOUT GLYPHS SCORE (LAYOUT plain, mirrored or inverted;\n"
    "GLYPHS 256, or 128 or 96 where the glyphs above are no font data). --all also lists those\n"
    "below the threshold; --extract writes the N-th listed as a font file in the format OUT\n"
    "names. A gzip file is scanned unpacked.\n";

constexpr int kUsageError = 2;

// Gives the exit code back so that main can return it directly. When a parser has already printed
// what was wrong with an option, this text follows that message.
int Usage() {
    std::cerr << kUsage;
    return kUsageError;
}

// A number of 1 or more, digits only.
std::optional<int> CountingNumber(const std::string& word) {
    // At most nine digits get through, so std::stoi cannot overflow a 32-bit int: the largest is
    // 999999999. Signs, spaces and the empty word fail here too. Of what is left only zero is
    // turned down, as 0 or 000, while 007 gives 7.
    const bool digits = !word.empty() && word.size() < 10 &&
                        word.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(word) == 0) {
        return std::nullopt;
    }
    return std::stoi(word);
}

// Carries what ParseInfo found to main, which passes the two values to RunInfo one by one.
struct InfoRequest {
    std::string file;
    bool unicode = false;
};

// info's words: one file, and --unicode before or after it.
std::optional<InfoRequest> ParseInfo(const std::vector<std::string>& words) {
    InfoRequest request;
    std::vector<std::string> names;
    for (const std::string& word : words) {
        if (word == "--unicode") {
            request.unicode = true;
        } else {
            // Any other word counts as a name, so a misspelt option beside a file makes two names
            // and fails the count below.
            names.push_back(word);
        }
    }
    if (names.size() != 1) {
        return std::nullopt;
    }
    request.file = names.front();
    return request;
}

// convert's words: the two names, and --to FORMAT and --font N anywhere among them.
std::optional<fonttool::ConvertRequest> ParseConvert(const std::vector<std::string>& words) {
    // An option takes its value by moving `i` past it, so the value never lands among the names.
    // `--to psf2 a.fnt b.psf` and `a.fnt --to psf2 b.psf` both leave a.fnt and b.psf, the input
    // first and the output second. When an option is repeated, its last value holds.
    fonttool::ConvertRequest request;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--to") {
            // An option that is the last word has no value, and words[++i] would then read past
            // the end of the vector.
            if (i + 1 == words.size()) {
                return std::nullopt;
            }
            request.format = korvelin::FormatFromWord(words[++i]);
            if (!request.format) {
                // `i` has already moved on to the value, so words[i] is the refused word and not
                // --to.
                std::cerr << "korvelin-font: unknown format " << words[i] << "\n";
                return std::nullopt;
            }
        } else if (words[i] == "--font") {
            if (i + 1 == words.size()) {
                return std::nullopt;
            }
            request.choice.number = CountingNumber(words[++i]);
            if (!request.choice.number) {
                std::cerr << "korvelin-font: --font takes a font's number from 1, not " << words[i]
                          << "\n";
                return std::nullopt;
            }
        } else {
            names.push_back(words[i]);
        }
    }
    if (names.size() != 2) {
        return std::nullopt;
    }
    // Split only after the loop, because --font may stand before or after the names; whether it
    // clashes with a font named after # is known only when all words have been read.
    fonttool::InputName input = fonttool::SplitInputName(names[0]);
    if (input.named && request.choice.number) {
        std::cerr << "korvelin-font: a font is chosen either by --font or after #, not both\n";
        return std::nullopt;
    }
    // Only the path is moved out of `input`, so `named` can still be read on the next line.
    request.input = std::move(input.path);
    request.choice.named = input.named;
    request.output = names[1];
    return request;
}

// find's words: the options anywhere, and at least one file.
std::optional<fonttool::FindRequest> ParseFind(const std::vector<std::string>& words) {
    fonttool::FindRequest request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--all") {
            request.all = true;
        } else if (words[i] == "--extract") {
            // Both the number and OUT must follow, so i + 2 has to be a valid index. For
            // `--extract 2 out.psf` with i = 0 there are three words and index 2 is the last,
            // which passes; without out.psf there are two, and it fails.
            if (i + 2 >= words.size()) {
                return std::nullopt;
            }
            const std::string& number = words[++i];
            const std::optional<int> extract = CountingNumber(number);
            if (!extract) {
                std::cerr << "korvelin-font: --extract takes a candidate's number from 1, not "
                          << number << "\n";
                return std::nullopt;
            }
            // The number is at least 1 here, but whether that many candidates exist is not known
            // until the files are scanned, so it is not checked in the parser.
            request.extract = *extract;
            request.extractTo = words[++i];
        } else {
            request.files.emplace_back(words[i]);
        }
    }
    // OUT was consumed together with its option, so `--extract 1 out.fnt` alone leaves no file to
    // scan and ends in the usage text.
    if (request.files.empty()) {
        return std::nullopt;
    }
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Help counts only as the sole word. It was asked for, so it goes to standard output with exit
    // code 0, while Usage sends the same text to standard error.
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (!words.empty() && words[0] == "info") {
        // The braces build a new vector of the words after the command. `words` is not empty here,
        // so begin() + 1 is valid; for a lone `info` the new vector is empty and ParseInfo refuses
        // it.
        const std::optional<InfoRequest> request = ParseInfo({words.begin() + 1, words.end()});
        if (!request) {
            return Usage();
        }
        return fonttool::RunInfo(request->file, request->unicode, std::cout, std::cerr);
    }
    if (!words.empty() && words[0] == "convert") {
        const std::optional<fonttool::ConvertRequest> request =
            ParseConvert({words.begin() + 1, words.end()});
        if (!request) {
            return Usage();
        }
        return fonttool::RunConvert(*request, std::cerr);
    }
    if (!words.empty() && words[0] == "find") {
        const std::optional<fonttool::FindRequest> request =
            ParseFind({words.begin() + 1, words.end()});
        if (!request) {
            return Usage();
        }
        // The result is passed on unchanged, and its codes differ from those of the other
        // commands: here 1 is kFoundNothing, not kFileError.
        return fonttool::RunFind(*request, std::cout, std::cerr);
    }
    // Reached when there is no word at all or the first one is not a known command.
    return Usage();
}
