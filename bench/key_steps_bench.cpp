// The window's share of a key, step by step, for each kind of key the window is measured with (a
// move in the character table, a Space in the glyph editor, a letter typed into the sample text):
// the program's turn (the key taken, text memory and the banks changed), the render of what
// changed into the kept frame, and the scale of the changed areas into the window's pixels at its
// start size, 1067 x 800. Render and scale take the screen before and after one key in turns, so
// that every pass is one key's change.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "keyed_editor.h"
#include "platform/pc/vga_adapter.h"
#include "platform/screen/screen_frame.h"
#include "platform/sdl/picture_painter.h"
#include "platform/toolkit/key_codes.h"

namespace {

using bench::Step;

constexpr std::uint16_t kKeyLetterA = 0x1E61;
constexpr screen::Size kStartWindow{1067, 800};

struct KeyKind {
    std::deque<Step> setup;
    // Played in a round; the first is the key whose change render and scale are measured with.
    std::vector<std::uint16_t> keys;
};

const KeyKind kTableMove{{}, {tk::kKeyRight}};
const KeyKind kEditorSpace{{{0, tk::kKeyAlt2}}, {tk::kKeySpace}};
// A letter inserted, taken back by Backspace every other key.
const KeyKind kTypedLetter{{{0, tk::kKeyAlt3}}, {kKeyLetterA, tk::kKeyBackspace}};

// Between two keys the window sleeps and other processes run: a walk over more memory than the
// caches hold leaves them as the window finds them at a key.
void EvictCaches(std::vector<std::uint8_t>& evictor) {
    for (std::size_t at = 0; at < evictor.size(); at += 64) {
        ++evictor[at];
    }
    benchmark::ClobberMemory();
}

void BM_KeyProgramTurn(benchmark::State& state, const KeyKind& kind) {
    std::size_t next = 0;
    korvelin::EditorWatch watch;
    bench::KeyedFrontEnd frontEnd(
        state, kind.setup,
        [&kind, &next] {
            const std::uint16_t key = kind.keys[next];
            next = (next + 1) % kind.keys.size();
            return key;
        },
        [] {});
    bench::RunEditor(state, frontEnd, watch);
}

// The same turn with cold caches: the walk before each key is left out of the time.
void BM_KeyProgramTurnCold(benchmark::State& state, const KeyKind& kind) {
    std::size_t next = 0;
    std::vector<std::uint8_t> evictor(std::size_t{64} << 20);
    korvelin::EditorWatch watch;
    bench::KeyedFrontEnd frontEnd(
        state, kind.setup,
        [&kind, &next, &state, &evictor] {
            state.PauseTiming();
            EvictCaches(evictor);
            state.ResumeTiming();
            const std::uint16_t key = kind.keys[next];
            next = (next + 1) % kind.keys.size();
            return key;
        },
        [] {});
    bench::RunEditor(state, frontEnd, watch);
}

// The adapter at the wait before the kind's first key and at the wait after it.
class BeforeAndAfter : public pc::FrontEnd {
  public:
    explicit BeforeAndAfter(const KeyKind& kind) : setup_(kind.setup), key_(kind.keys.front()) {}

    void Idle(pc::Machine& machine) override {
        if (!setup_.empty()) {
            machine.Keys().Push(*setup_.front().key);
            setup_.pop_front();
            return;
        }
        if (!before) {
            before = machine.Vga();
            machine.Keys().Push(key_);
            return;
        }
        after = machine.Vga();
        throw pc::Halt{};
    }

    std::optional<pc::VgaAdapter> before;
    std::optional<pc::VgaAdapter> after;

  private:
    std::deque<Step> setup_;
    std::uint16_t key_;
};

std::array<pc::VgaAdapter, 2> ScreensOfOneKey(benchmark::State& state, const KeyKind& kind) {
    BeforeAndAfter frontEnd(kind);
    korvelin::EditorWatch watch;
    bench::RunEditor(state, frontEnd, watch);
    return {*frontEnd.before, *frontEnd.after};
}

void BM_KeyRender(benchmark::State& state, const KeyKind& kind) {
    const std::array<pc::VgaAdapter, 2> screens = ScreensOfOneKey(state, kind);
    screen::ScreenFrame frame;
    frame.Update(screens[0], {});
    std::size_t next = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.Update(screens[next], {}));
        next ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same render with the caches as the window finds them at a key: between two keys it sleeps,
// and other processes run; every pass starts after a walk over more memory than the caches hold.
void BM_KeyRenderCold(benchmark::State& state, const KeyKind& kind) {
    const std::array<pc::VgaAdapter, 2> screens = ScreensOfOneKey(state, kind);
    screen::ScreenFrame frame;
    frame.Update(screens[0], {});
    std::vector<std::uint8_t> evictor(std::size_t{64} << 20);
    std::size_t next = 1;
    for (auto _ : state) {
        EvictCaches(evictor);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frame.Update(screens[next], {}));
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        next ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_KeyScale(benchmark::State& state, const KeyKind& kind) {
    const std::array<pc::VgaAdapter, 2> screens = ScreensOfOneKey(state, kind);
    // Each screen's picture, with the areas that changed on the way to it from the other.
    screen::ScreenFrame frame;
    frame.Update(screens[0], {});
    std::array<std::vector<screen::Rect>, 2> areas;
    std::array<pc::RgbImage, 2> images;
    areas[1] = frame.Update(screens[1], {});
    images[1] = frame.Image();
    areas[0] = frame.Update(screens[0], {});
    images[0] = frame.Image();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStartWindow.width) *
                                      kStartWindow.height);
    const sdlfe::PicturePainter::Canvas canvas{pixels, kStartWindow.width, kStartWindow};
    sdlfe::PicturePainter painter;
    painter.Paint(images[0], {}, canvas);
    std::size_t next = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(painter.Paint(images[next], areas[next], canvas));
        next ^= 1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_KeyProgramTurn, table_move, kTableMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyProgramTurn, editor_space, kEditorSpace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyProgramTurn, typed_letter, kTypedLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyProgramTurnCold, table_move, kTableMove)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyProgramTurnCold, editor_space, kEditorSpace)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyProgramTurnCold, typed_letter, kTypedLetter)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyRender, table_move, kTableMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyRender, editor_space, kEditorSpace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyRender, typed_letter, kTypedLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyRenderCold, table_move, kTableMove)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyRenderCold, editor_space, kEditorSpace)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyRenderCold, typed_letter, kTypedLetter)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(400);
BENCHMARK_CAPTURE(BM_KeyScale, table_move, kTableMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyScale, editor_space, kEditorSpace)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeyScale, typed_letter, kTypedLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
