/*
 * Expands a stored help line in one pass, each code taking one, two or three bytes and adding to a
 * result capped at kMaxHelpLine.
 */
#include "help/help_line.h"

#include <algorithm>
#include <cstdint>

namespace korvelin {

namespace {

constexpr std::uint8_t kLiteral = 0x01;
constexpr std::uint8_t kRepeat = 0x1F;
constexpr std::uint8_t kFirstPlain = 0x20;

// Callers append only while `out` is below the limit, so the subtraction cannot wrap.
void Append(std::string& out, std::size_t count, char character) {
    out.append(std::min(count, kMaxHelpLine - out.size()), character);
}

}  // namespace

std::string ExpandHelpLine(std::string_view stored) {
    std::string out;
    std::size_t at = 0;
    while (at < stored.size() && out.size() < kMaxHelpLine) {
        const auto code = static_cast<std::uint8_t>(stored[at]);
        if (code == kLiteral) {
            if (at + 1 >= stored.size()) {
                break;
            }
            Append(out, 1, stored[at + 1]);
            at += 2;
        } else if (code == kRepeat) {
            if (at + 2 >= stored.size()) {
                break;
            }
            // The bytes 1Fh, '-', 05h give five dashes. The cast keeps a count above 127 from
            // turning negative where char is signed.
            Append(out, static_cast<std::uint8_t>(stored[at + 2]), stored[at + 1]);
            at += 3;
        } else if (code < kFirstPlain) {
            Append(out, code, ' ');
            ++at;
        } else {
            Append(out, 1, stored[at]);
            ++at;
        }
    }
    return out;
}

}  // namespace korvelin
