#include "platform/headless/output_files.h"

#include <fstream>
#include <span>
#include <string_view>

#include "platform/headless/png_writer.h"
#include "platform/headless/screen_dump.h"
#include "platform/headless/state_dump.h"
#include "platform/pc/renderer.h"

namespace headless {

namespace {

std::optional<std::string> WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        return "cannot write " + file.string();
    }
    return std::nullopt;
}

std::string BankBytes(const pc::VgaAdapter& vga, int bank) {
    const std::span<const std::uint8_t, pc::kBankBytes> bytes = vga.generator.Bank(bank);
    return {bytes.begin(), bytes.end()};
}

// The picture leaves the cursor out, so that it does not depend on the blink phase.
std::optional<std::string> WritePicture(const std::filesystem::path& file,
                                        const pc::VgaAdapter& vga) {
    pc::RgbImage image;
    pc::RenderText(vga, pc::BlinkPhase{}, false, image);
    if (std::optional<std::string> problem = WritePng(file, image)) {
        return "cannot write " + file.string() + ": " + *problem;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> WriteOutputs(const pc::VgaAdapter& vga, const OutputFiles& files) {
    std::vector<std::optional<std::string>> results;
    if (files.screen)
        results.push_back(WriteBytes(*files.screen, ScreenText(vga)));
    if (files.cells)
        results.push_back(WriteBytes(*files.cells, CellBytes(vga)));
    if (files.png)
        results.push_back(WritePicture(*files.png, vga));
    if (files.bank0)
        results.push_back(WriteBytes(*files.bank0, BankBytes(vga, 0)));
    if (files.bank1)
        results.push_back(WriteBytes(*files.bank1, BankBytes(vga, 1)));
    if (files.state)
        results.push_back(WriteBytes(*files.state, StateText(vga)));

    std::vector<std::string> problems;
    for (std::optional<std::string>& result : results) {
        if (result)
            problems.push_back(std::move(*result));
    }
    return problems;
}

}  // namespace headless
