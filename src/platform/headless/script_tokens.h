// Splits a drive script into its words and quoted strings, with their positions.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless/script_error.h"

namespace headless {

struct ScriptToken {
    enum class Kind { Word, String };
    Kind kind = Kind::Word;
    std::string text;      // a word as written; a string's characters with escapes resolved
    std::string spelling;  // the token exactly as written, for messages
    int line = 0;
    int column = 0;
};

// Tokens are separated by blanks and line ends; "#" at the start of a token comments out the
// rest of the line; a string runs from '"' to the next unescaped '"' on the same line, with \"
// and \\ as its only escapes.
std::variant<std::vector<ScriptToken>, ScriptError> SplitScript(std::string_view text,
                                                                std::string_view source);

}  // namespace headless
