/*
 * Writes the adapter's screen and state to whichever files were asked for. WriteOutputs runs one
 * writer for each requested file and collects the messages of those that fail, so one failure does
 * not stop the files after it. The picture goes through the renderer and the PNG writer, while the
 * other outputs are built as byte strings and share WriteBytes.
 */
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
    // Closing flushes the buffer, so the test after it also catches a write that fails only then.
    // A failed open has set the fail state already and ends in the same message.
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
    std::vector<std::string> problems;
    // The writer is called only when its file is set, so an output nobody asked for is not even
    // built.
    auto write = [&problems](const std::optional<std::filesystem::path>& file, auto writer) {
        if (!file) {
            return;
        }
        if (std::optional<std::string> problem = writer(*file)) {
            problems.push_back(std::move(*problem));
        }
    };
    using Path = std::filesystem::path;
    write(files.screen, [&vga](const Path& f) { return WriteBytes(f, ScreenText(vga)); });
    write(files.cells, [&vga](const Path& f) { return WriteBytes(f, CellBytes(vga)); });
    write(files.png, [&vga](const Path& f) { return WritePicture(f, vga); });
    write(files.bank0, [&vga](const Path& f) { return WriteBytes(f, BankBytes(vga, 0)); });
    write(files.bank1, [&vga](const Path& f) { return WriteBytes(f, BankBytes(vga, 1)); });
    write(files.state, [&vga](const Path& f) { return WriteBytes(f, StateText(vga)); });
    return problems;
}

}  // namespace headless
