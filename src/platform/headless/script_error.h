// A fault in a drive script: where it is, the token, and what is wrong with it.
#pragma once

#include <string>

namespace headless {

struct ScriptError {
    std::string source;  // the script's file name, or which --keys argument it was
    int line = 0;        // 1-based
    int column = 0;      // 1-based, in characters
    std::string token;   // as written in the script
    std::string reason;

    // "SOURCE:LINE:COLUMN: REASON: TOKEN", the form compilers use, so editors can jump to it.
    std::string Message() const;
};

}  // namespace headless
