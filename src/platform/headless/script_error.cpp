/*
 * Joins a script fault's position, reason and token into one printable line.
 */
#include "platform/headless/script_error.h"

namespace headless {

std::string ScriptError::Message() const {
    return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason +
           ": " + token;
}

}  // namespace headless
