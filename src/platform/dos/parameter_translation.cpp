#include "platform/dos/parameter_translation.h"

#include "platform/pc/cp866.h"

namespace dos {

std::vector<std::string> TranslateParameters(const std::vector<std::string>& arguments,
                                             const std::filesystem::path&) {
    std::vector<std::string> parameters;
    for (const std::string& argument : arguments) {
        parameters.push_back(cp866::FromUtf8(argument).value_or("?"));
    }
    return parameters;
}

}  // namespace dos
