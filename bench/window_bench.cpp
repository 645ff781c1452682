// What the window does between two looks at the adapter, up to its own pixels (what the window
// system then does with them, bench/idle.sh measures): a blink tick of the idle editor, and one
// key of the editor that changes one text row. Both in the window as it opens, 1067 x 800.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/program_main.h"
#include "editor_start.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"
#include "platform/screen/screen_frame.h"
#include "platform/sdl/picture_painter.h"
#include "platform/toolkit/key_codes.h"

namespace {

constexpr screen::Size kStartWindow{1067, 800};
constexpr std::uint16_t kKeyAlt3 = 0x7A00;
constexpr std::uint16_t kKeyA = 0x1E61;

// The window's pixels and what paints them.
struct WindowPixels {
    screen::ScreenFrame frame;
    sdlfe::PicturePainter painter;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(
        static_cast<std::size_t>(kStartWindow.width) * kStartWindow.height);

    // Brings the frame up to date and paints what changed; returns the frame's changed areas.
    std::vector<screen::Rect> Show(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
        std::vector<screen::Rect> changed = frame.Update(vga, phase);
        painter.Paint(frame.Image(), changed, {pixels, kStartWindow.width, kStartWindow});
        return changed;
    }
};

// The editor as it starts, blinking off as it sets it, the cursor where it stands.
void BM_BlinkTick(benchmark::State& state) {
    pc::Machine machine;
    bench::StartEditor(machine);

    WindowPixels window;
    window.Show(machine.Vga(), {true, true});
    bool on = true;
    for (auto _ : state) {
        on = !on;
        window.Show(machine.Vga(), {on, true});
        benchmark::DoNotOptimize(window.pixels.data());
    }
    state.SetLabel("goal: 50 us at most");
}
BENCHMARK(BM_BlinkTick)->Unit(benchmark::kMicrosecond);

// Typing in the sample text, which inserts: the key goes through the program, which changes the
// sample's row and moves the cursor along it; then the window renders the frame, compares it
// with the last and scales the band of the changed row. Every key alternates with Backspace.
class TypingFrontEnd : public pc::FrontEnd {
  public:
    explicit TypingFrontEnd(benchmark::State& state) : state_(state) {}

    void Idle(pc::Machine& machine) override {
        const std::vector<screen::Rect> changed = window_.Show(machine.Vga(), {true, true});
        if (!focused_) {
            machine.Keys().Push(kKeyAlt3);
            focused_ = true;
            return;
        }
        for (const screen::Rect& area : changed) {
            if (typing_ && area.height > machine.Vga().crtc.CharacterHeight()) {
                state_.SkipWithError("a key changed more than one text row");
            }
        }
        typing_ = true;
        if (!state_.KeepRunning()) {
            throw pc::Halt{};
        }
        machine.Keys().Push(typed_ ? tk::kKeyBackspace : kKeyA);
        typed_ = !typed_;
    }

  private:
    benchmark::State& state_;
    WindowPixels window_;
    bool focused_ = false;
    bool typing_ = false;  // the sample text has the focus, the keys go to it
    bool typed_ = false;
};

void BM_KeyToWindowPixels(benchmark::State& state) {
    pc::Machine machine;
    TypingFrontEnd frontEnd(state);
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(std::filesystem::temp_directory_path(), {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
        state.SkipWithError("the program ended before the benchmark did");
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyToWindowPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
