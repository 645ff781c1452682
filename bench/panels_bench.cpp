// How long one key takes in the running editor, from the keyboard until text memory and bank 0
// show its effect: an edit of a 256-character block in the glyph editor, and a table move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/application_views.h"
#include "app/program_main.h"
#include "panels/glyph_editor_view.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"

namespace {

constexpr std::uint8_t kLeftShift = pc::BiosDataArea::kLeftShift;
constexpr std::uint16_t kKeySpace = 0x3920;
constexpr std::uint16_t kKeyAltI = 0x1700;

// What the keyboard holds at one idle pass: the shift flags, and a key if any.
struct Step {
    std::uint8_t shiftFlags = 0;
    std::optional<std::uint16_t> key;
};

// Block 0..255 chosen in the table, then the glyph editor focused.
const std::deque<Step> kWholeBlockInEditor = {
    {0, tk::kKeyCtrlPgDn}, {kLeftShift, std::nullopt}, {kLeftShift, tk::kKeyCtrlPgUp},
    {0, std::nullopt},     {0, tk::kKeyEnter},
};

// Plays the set-up steps, then hands the program the measured key each time it asks for input:
// the time between two idle passes is the key's whole way through the program.
class BenchFrontEnd : public pc::FrontEnd {
  public:
    BenchFrontEnd(benchmark::State& state, std::deque<Step> setup, std::uint16_t key)
        : state_(state), setup_(std::move(setup)), key_(key) {}

    void Idle(pc::Machine& machine) override {
        if (!setup_.empty()) {
            const Step step = setup_.front();
            setup_.pop_front();
            machine.Keys().SetShiftFlags(step.shiftFlags);
            if (step.key) {
                machine.Keys().Push(*step.key);
            }
            return;
        }
        if (!state_.KeepRunning()) {
            blockAtEnd_ = {korvelin::Views().editor->First(), korvelin::Views().editor->Last()};
            throw pc::Halt{};
        }
        machine.Keys().Push(key_);
    }

    std::pair<int, int> BlockAtEnd() const { return blockAtEnd_; }

  private:
    benchmark::State& state_;
    std::deque<Step> setup_;
    std::uint16_t key_;
    std::pair<int, int> blockAtEnd_{-1, -1};
};

// Runs the whole program in-process, the editor on the adapter's font.
std::pair<int, int> RunKeys(benchmark::State& state, std::deque<Step> setup, std::uint16_t key) {
    pc::Machine machine;
    BenchFrontEnd frontEnd(state, std::move(setup), key);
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
    return frontEnd.BlockAtEnd();
}

void EditWholeBlock(benchmark::State& state, std::uint16_t key) {
    if (RunKeys(state, kWholeBlockInEditor, key) != std::pair<int, int>{0, 255}) {
        state.SkipWithError("the editor did not work on the block 0..255");
    }
}

void BM_EditorSpaceOn256Glyphs(benchmark::State& state) {
    EditWholeBlock(state, kKeySpace);
}
BENCHMARK(BM_EditorSpaceOn256Glyphs)->Unit(benchmark::kMicrosecond);

void BM_EditorInvertOn256Glyphs(benchmark::State& state) {
    EditWholeBlock(state, kKeyAltI);
}
BENCHMARK(BM_EditorInvertOn256Glyphs)->Unit(benchmark::kMicrosecond);

void BM_TableMove(benchmark::State& state) {
    RunKeys(state, {}, tk::kKeyRight);
}
BENCHMARK(BM_TableMove)->Unit(benchmark::kMicrosecond);

}  // namespace
