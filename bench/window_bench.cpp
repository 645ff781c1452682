// What the window does for a blink tick of the idle editor, up to its own pixels; and for one key,
// from its events to the picture handed to the X server, in the window as it opens, 1067 x 800.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "editor_start.h"
#include "keyed_editor.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/screen/letterbox.h"
#include "platform/screen/screen_frame.h"
#include "platform/sdl/picture_painter.h"
#include "platform/sdl/window_front_end.h"

namespace {

constexpr screen::Size kStartWindow{1067, 800};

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

// One key's whole way through the window, as the window system delivers it: the key's SDL events
// (down, the text it types, up) wait in SDL's queue; the window front-end takes them in its turn
// of input and hands them to the emulated keyboard; the program takes the key and changes the
// screen; at its next wait for input the front-end renders what changed, scales it into the
// window's surface and hands it to the X server. It needs a display (`make bench` starts Xvfb
// when there is none); the window opens at its start size, 1067 x 800 on a 1280 x 1024 screen.
struct SdlKey {
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode symbol = SDLK_UNKNOWN;
    std::uint16_t modifiers = KMOD_NONE;
    const char* text = nullptr;  // what the key types, if anything
};

void PushKeyEvent(Uint32 type, const SdlKey& key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key.scancode;
    event.key.keysym.sym = key.symbol;
    event.key.keysym.mod = key.modifiers;
    SDL_PushEvent(&event);
}

void PushKey(const SdlKey& key) {
    PushKeyEvent(SDL_KEYDOWN, key);
    if (key.text != nullptr) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, key.text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    PushKeyEvent(SDL_KEYUP, key);
}

class KeyedWindow : public pc::FrontEnd {
  public:
    KeyedWindow(benchmark::State& state, std::vector<SdlKey> setup, std::function<SdlKey()> nextKey)
        : state_(state), setup_(std::move(setup)), nextKey_(std::move(nextKey)) {}

    void Idle(pc::Machine& machine) override {
        if (next_ < setup_.size()) {
            ShowAndTake(machine, setup_[next_++]);
            return;
        }
        if (!state_.KeepRunning()) {
            throw pc::Halt{};
        }
        ShowAndTake(machine, nextKey_());
    }
    void Present(pc::Machine& machine) override { window_.Present(machine); }
    bool AdapterOutlivesProgram() const override { return false; }

    const std::string& OpenError() const { return window_.OpenError(); }

  private:
    // The events are queued before the window's idle pass, which draws the last key's picture
    // and then finds them waiting.
    void ShowAndTake(pc::Machine& machine, const SdlKey& key) {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
            PushKey(key);
        }
        window_.Idle(machine);
    }

    benchmark::State& state_;
    std::vector<SdlKey> setup_;
    std::size_t next_ = 0;
    std::function<SdlKey()> nextKey_;
    sdlfe::WindowFrontEnd window_;
};

constexpr SdlKey kRight{SDL_SCANCODE_RIGHT, SDLK_RIGHT};
constexpr SdlKey kSpace{SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, " "};
constexpr SdlKey kLetterA{SDL_SCANCODE_A, SDLK_a, KMOD_NONE, "a"};
constexpr SdlKey kBackspace{SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE};
constexpr SdlKey kAlt2{SDL_SCANCODE_2, SDLK_2, KMOD_LALT};
constexpr SdlKey kAlt3{SDL_SCANCODE_3, SDLK_3, KMOD_LALT};
// The window opens at the first idle pass, before which SDL has no queue: that pass takes none.
constexpr SdlKey kNoKey{};

void BM_KeyToWindowPixels(benchmark::State& state, std::vector<SdlKey> setup,
                          std::vector<SdlKey> keys) {
    setup.insert(setup.begin(), kNoKey);
    std::size_t next = 0;
    KeyedWindow window(state, std::move(setup), [&keys, &next] {
        const SdlKey key = keys[next];
        next = (next + 1) % keys.size();
        return key;
    });
    korvelin::EditorWatch watch;
    bench::RunEditor(state, window, watch);
    if (state.iterations() == 0) {
        state.SkipWithError(("no window: " + window.OpenError()).c_str());
    }
}
// A move in the character table: the table's marks, the glyph editor's whole grid and the footer.
BENCHMARK_CAPTURE(BM_KeyToWindowPixels, table_move, std::vector<SdlKey>{}, {kRight})
    ->Unit(benchmark::kMicrosecond);
// A Space in the glyph editor: one cell of the grid, and the glyph wherever the screen shows it.
BENCHMARK_CAPTURE(BM_KeyToWindowPixels, editor_space, {kAlt2}, {kSpace})
    ->Unit(benchmark::kMicrosecond);
// A letter typed into the sample text, which inserts, taken back by Backspace every other key.
BENCHMARK_CAPTURE(BM_KeyToWindowPixels, typed_letter, {kAlt3}, {kLetterA, kBackspace})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
