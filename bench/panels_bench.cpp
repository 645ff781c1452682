// How long one key takes in the running editor, from the keyboard until text memory and bank 0
// show its effect: an edit of a 256-character block in the glyph editor, and a table move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <utility>

#include "document/font_document.h"
#include "keyed_editor.h"
#include "platform/toolkit/key_codes.h"

namespace {

using bench::kLeftShift;
using bench::Step;

using tk::kKeyAltI;
using tk::kKeySpace;

// Block 0..255 chosen in the table, then the glyph editor focused.
const std::deque<Step> kWholeBlockInEditor = {
    {0, tk::kKeyCtrlPgDn}, {kLeftShift, std::nullopt}, {kLeftShift, tk::kKeyCtrlPgUp},
    {0, std::nullopt},     {0, tk::kKeyEnter},
};

// The same key again and again; the block the editor works on when the benchmark ends.
std::pair<int, int> RunKeys(benchmark::State& state, std::deque<Step> setup, std::uint16_t key) {
    std::pair<int, int> blockAtEnd{-1, -1};
    korvelin::EditorWatch watch;
    bench::KeyedFrontEnd frontEnd(
        state, std::move(setup), [key] { return key; },
        [&blockAtEnd, &watch] {
            const korvelin::FontDocument& document = watch.application->Document();
            blockAtEnd = {document.First(), document.Last()};
        });
    bench::RunEditor(state, frontEnd, watch);
    return blockAtEnd;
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
