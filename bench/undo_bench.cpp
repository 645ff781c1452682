// How long undo and redo take in the running editor, from the key until bank 0 shows the font
// again: a transform of a 256-character block taken back and made again, key after key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/application_views.h"
#include "app/program_main.h"
#include "fontops/font_workspace.h"
#include "panels/glyph_editor_view.h"
#include "platform/dos/dos.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"

namespace {

constexpr std::uint8_t kLeftShift = pc::BiosDataArea::kLeftShift;
constexpr std::uint16_t kKeyAltI = 0x1700;
constexpr std::uint16_t kKeyAltZ = 0x2C00;
constexpr std::uint16_t kKeyAltY = 0x1500;

struct Step {
    std::uint8_t shiftFlags = 0;
    std::optional<std::uint16_t> key;
};

// Block 0..255 chosen in the table, the glyph editor focused, the block inverted.
const std::deque<Step> kInvertedWholeBlock = {
    {0, tk::kKeyCtrlPgDn}, {kLeftShift, std::nullopt}, {kLeftShift, tk::kKeyCtrlPgUp},
    {0, std::nullopt},     {0, tk::kKeyEnter},         {0, kKeyAltI},
};

// Plays the set-up, then gives the program Alt-Z and Alt-Y in turn, one each time it asks for
// input: the time between two idle passes is one undo or one redo on its whole way through.
class UndoFrontEnd : public pc::FrontEnd {
  public:
    explicit UndoFrontEnd(benchmark::State& state) : state_(state) {}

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
            // The block is inverted exactly when the next key would take it back.
            finishedAsExpected_ = korvelin::Views().editor->First() == 0 &&
                                  korvelin::Views().editor->Last() == 255 &&
                                  korvelin::Views().workspace->FontModified() == undoNext_;
            throw pc::Halt{};
        }
        machine.Keys().Push(undoNext_ ? kKeyAltZ : kKeyAltY);
        undoNext_ = !undoNext_;
    }

    bool FinishedAsExpected() const { return finishedAsExpected_; }

  private:
    benchmark::State& state_;
    std::deque<Step> setup_ = kInvertedWholeBlock;
    bool undoNext_ = true;
    bool finishedAsExpected_ = false;
};

void BM_UndoRedoInvertOn256Glyphs(benchmark::State& state) {
    pc::Machine machine;
    UndoFrontEnd frontEnd(state);
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(std::filesystem::temp_directory_path(), {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
        state.SkipWithError("the program ended before the benchmark did");
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
    if (!frontEnd.FinishedAsExpected()) {
        state.SkipWithError("undo and redo did not take the block back and forth");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndoRedoInvertOn256Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
