// The key-script parser of korvelin-drive over any text: it gives steps or an error that names a
// place in the text, and a script split in two at a line end gives the same steps as the whole.
#include <string>
#include <string_view>

#include "fuzz/fuzz_files.h"
#include "platform/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    headless::KeyScript whole;
    const std::optional<headless::ScriptError> error = whole.Append(text, "fuzz");
    if (error) {
        (void)error->Message();
        if (!whole.Steps().empty()) {
            fuzz::Broken("a refused script left steps behind");
        }
        return 0;
    }
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) {
        return 0;
    }
    headless::KeyScript split;
    if (split.Append(text.substr(0, lineEnd + 1), "one") ||
        split.Append(text.substr(lineEnd + 1), "two")) {
        fuzz::Broken("a valid script split at a line end was refused");
    }
    if (split.Steps() != whole.Steps()) {
        fuzz::Broken("a script split at a line end gives other steps");
    }
    return 0;
}
