// The picture step of every `korvelin-drive --png` run: the screen rendered without the cursor
// and written as a PNG file, the editor's start screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "editor_start.h"
#include "platform/headless/png_writer.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"

namespace {

void BM_PngPictureStep(benchmark::State& state) {
    pc::Machine machine;
    bench::StartEditor(machine);
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("korvelin-bench-" + std::to_string(getpid()) + ".png");
    pc::RgbImage image;
    for (auto _ : state) {
        pc::RenderText(machine.Vga(), pc::BlinkPhase{}, false, image);
        if (const std::optional<std::string> problem = headless::WritePng(file, image)) {
            state.SkipWithError(problem->c_str());
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_PngPictureStep)->Unit(benchmark::kMillisecond);

}  // namespace
