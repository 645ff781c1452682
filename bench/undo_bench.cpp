// How long undo and redo take in the running editor, from the key until bank 0 shows the font
// again: a transform of a 256-character block taken back and made again, key after key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>

#include "document/font_document.h"
#include "keyed_editor.h"
#include "platform/toolkit/key_codes.h"

namespace {

using bench::kLeftShift;
using bench::Step;

using tk::kKeyAltI;
using tk::kKeyAltY;
using tk::kKeyAltZ;

// Block 0..255 chosen in the table, the glyph editor focused, the block inverted.
const std::deque<Step> kInvertedWholeBlock = {
    {0, tk::kKeyCtrlPgDn}, {kLeftShift, std::nullopt}, {kLeftShift, tk::kKeyCtrlPgUp},
    {0, std::nullopt},     {0, tk::kKeyEnter},         {0, kKeyAltI},
};

// Alt-Z and Alt-Y in turn: the time between two idle passes is one undo or one redo.
void BM_UndoRedoInvertOn256Glyphs(benchmark::State& state) {
    bool undoNext = true;
    bool finishedAsExpected = false;
    korvelin::EditorWatch watch;
    bench::KeyedFrontEnd frontEnd(
        state, kInvertedWholeBlock,
        [&undoNext] {
            const std::uint16_t key = undoNext ? kKeyAltZ : kKeyAltY;
            undoNext = !undoNext;
            return key;
        },
        [&] {
            // The block is inverted exactly when the next key would take it back.
            const korvelin::FontDocument& document = watch.application->Document();
            finishedAsExpected = document.First() == 0 && document.Last() == 255 &&
                                 document.FontModified() == undoNext;
        });
    bench::RunEditor(state, frontEnd, watch);
    if (!finishedAsExpected) {
        state.SkipWithError("undo and redo did not take the block back and forth");
    }
}
BENCHMARK(BM_UndoRedoInvertOn256Glyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
