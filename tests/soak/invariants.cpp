/*
 * Compares the running program's state with what its document and views say it should be, after
 * each key of a soak session. CheckInvariants runs four checks, on the font bank, the glyph
 * height, the program size and the screen contents, and returns the first complaint; an empty
 * string means that a check held. The last check redraws the whole program, so calling this can
 * change the screen.
 */
#include "soak/invariants.h"

#include <algorithm>
#include <cstring>

#include "document/font_document.h"
#include "fontops/extract_view.h"
#include "panels/glyph_editor_view.h"
#include "platform/pc/text_memory.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/program.h"

namespace soak {

namespace {

// Searches the view and, through groups, its subviews at any depth, so an extraction view nested
// in a window is found when the search starts at the program.
bool ShowsExtractionCandidate(const tk::View& view) {
    if (dynamic_cast<const korvelin::ExtractView*>(&view) != nullptr) {
        return true;
    }
    const auto* group = dynamic_cast<const tk::Group*>(&view);
    if (group == nullptr) {
        return false;
    }
    return std::ranges::any_of(group->Subviews(), [](const tk::Subview& subview) {
        return ShowsExtractionCandidate(*subview);
    });
}

std::string CheckBankZero(const pc::Machine& machine, const tk::Program& program,
                          const korvelin::FontDocument& document) {
    if (document.GlyphsHidden() || ShowsExtractionCandidate(program)) {
        return {};
    }
    const auto bank = machine.Vga().generator.Bank(0);
    const auto font = document.Font().Bytes();
    if (std::memcmp(bank.data(), font.data(), bank.size()) != 0) {
        // The offset splits into a slot and a row within it: 2 * kSlotBytes + 3 is glyph 2, row 3.
        // The comparison above has already found a difference, so the position is a real one.
        const auto at = std::ranges::mismatch(bank, font).in1 - bank.begin();
        return "bank 0 differs from the working font at glyph " +
               std::to_string(at / korvelin::kSlotBytes) + ", row " +
               std::to_string(at % korvelin::kSlotBytes);
    }
    return {};
}

std::string CheckHeight(const korvelin::FontDocument& document,
                        const korvelin::GlyphEditorView& editor) {
    const korvelin::CharHeight height = document.Height();
    // This comes first because the height serves below as an offset into each glyph slot.
    if (height < korvelin::kMinCharHeight || height > korvelin::kMaxCharHeight) {
        return "the height is " + std::to_string(height);
    }
    if (editor.Size() != tk::Point{16, height}) {
        return "the glyph editor is " + std::to_string(editor.Size().x) + " x " +
               std::to_string(editor.Size().y) + " for height " + std::to_string(height);
    }
    // Both halves of a 512-glyph font keep the height, the one not shown too.
    for (int code = 0; code < document.GlyphCount(); ++code) {
        const korvelin::FontImage& half =
            code < korvelin::kGlyphCount ? document.LowerGlyphs() : document.UpperGlyphs();
        // The remainder gives the place within the half: with 256 glyphs in each, code 300 is slot
        // 44 of the upper one.
        const korvelin::GlyphSlot& slot =
            half[static_cast<std::size_t>(code % korvelin::kGlyphCount)];
        // At height 14, rows 0 to 13 may hold anything, and every row from 14 on must be zero.
        if (std::any_of(slot.begin() + height, slot.end(), [](std::uint8_t row) { return row; })) {
            return "glyph " + std::to_string(code) + " has rows past the height " +
                   std::to_string(height);
        }
    }
    return {};
}

std::string CheckScreen(const pc::Machine& machine, const tk::Program& program) {
    const tk::Point screen{pc::kTextColumns, machine.Vga().crtc.Rows()};
    if (program.Size() != screen) {
        return "the program is " + std::to_string(program.Size().x) + " x " +
               std::to_string(program.Size().y) + " on a screen of " + std::to_string(screen.x) +
               " x " + std::to_string(screen.y);
    }
    return {};
}

// What the views draw from scratch is what the screen shows: no cell is left over from a view
// that went, and none was written past the views.
std::string CheckNoStaleCells(pc::Machine& machine, tk::Program& program) {
    // This has to be a copy, since DrawView writes into the same text memory. The redraw also
    // wipes out a stale cell, so a difference shows only in this one comparison.
    const pc::TextMemory before = machine.Vga().text;
    program.DrawView();
    const pc::TextMemory& after = machine.Vga().text;
    for (int row = 0; row < machine.Vga().crtc.Rows(); ++row) {
        for (int column = 0; column < pc::kTextColumns; ++column) {
            if (before.At(row, column) != after.At(row, column)) {
                return "the cell at row " + std::to_string(row) + ", column " +
                       std::to_string(column) + " is not what the views draw";
            }
        }
    }
    return {};
}

}  // namespace

std::string CheckInvariants(pc::Machine& machine, const korvelin::EditorWatch& watch) {
    korvelin::Application* application = watch.application;
    if (application == nullptr) {
        return {};
    }
    const korvelin::FontDocument& document = application->Document();
    // The list is built in full before the loop starts, so all four checks run even if the first
    // one fails. Their order decides which problem is reported, and the redrawing check stays last
    // so that the others run before the screen is touched.
    for (std::string problem :
         {CheckBankZero(machine, *application, document),
          CheckHeight(document, *application->Panels().editor), CheckScreen(machine, *application),
          CheckNoStaleCells(machine, *application)}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace soak
