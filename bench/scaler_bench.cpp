// How long the window takes to scale the whole emulated screen into its picture: at 921 x 691
// (a window a little smaller than the start size, nowhere a whole multiple) and at 1440 x 1080
// (full screen on a 1080-line display: twice across, 2.7 times down).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"
#include "platform/sdl/sharp_scaler.h"

namespace {

// Every code in every colour, so that no row of the picture is like another.
pc::RgbImage BusyScreen() {
    pc::Machine machine;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const int n = row * 80 + column;
            machine.Vga().text.Put(
                row, column,
                pc::Cell{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n * 7)});
        }
    }
    pc::RgbImage image;
    pc::RenderText(machine.Vga(), {}, true, image);
    return image;
}

void BM_ScaleWholeWindow(benchmark::State& state) {
    const screen::Size window{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const pc::RgbImage image = BusyScreen();
    const screen::Rect picture = screen::LetterboxRect(window);
    sdlfe::SharpScaler scaler;
    scaler.SetGeometry({image.width, image.height}, picture);
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(window.width) * window.height);
    for (auto _ : state) {
        scaler.Draw(image, picture, canvas, window.width);
        benchmark::DoNotOptimize(canvas.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(canvas.size()) * 4);
    state.SetLabel(window.width == 921 ? "goal: 1.5 ms at most" : "");
}
BENCHMARK(BM_ScaleWholeWindow)
    ->Args({921, 691})
    ->Args({1440, 1080})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
