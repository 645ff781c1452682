// How long the renderer takes for one full 80 x 25 frame of mixed characters and colours.
#include <benchmark/benchmark.h>

#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"

namespace {

// A busy screen: every code and attribute, two banks and the cursor, as the editor shows it.
void FillScreen(pc::Machine& machine) {
    pc::VgaAdapter& vga = machine.Vga();
    std::vector<std::uint8_t> bank(pc::kBankBytes);
    vga.generator.ReadSlots(0, 0, bank);
    vga.generator.WriteSlots(1, 0, bank);
    machine.Video().SetCharacterMapSelect(0x04);
    machine.Video().SetBlinkMode(0);
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const int n = row * 80 + column;
            vga.text.Put(row, column,
                         pc::Cell{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n * 7)});
        }
    }
}

void BM_RenderFullFrame(benchmark::State& state) {
    pc::Machine machine;
    FillScreen(machine);
    pc::RgbImage image;
    bool phase = true;
    for (auto _ : state) {
        pc::RenderText(machine.Vga(), pc::BlinkPhase{phase, phase}, true, image);
        benchmark::DoNotOptimize(image.pixels.data());
        phase = !phase;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
