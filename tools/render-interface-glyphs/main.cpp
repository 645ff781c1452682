// Draws the program's interface glyphs in the colours of its views, as the picture in docs/.
//
// The adapter is set up as the editor runs it: the built-in font with the interface glyphs in
// bank 1, shown for bright foregrounds. Every glyph of 181..223 is drawn after its code in four
// of the colours the views use.
#include <cstdint>
#include <iostream>
#include <string_view>

#include "platform/headless/png_writer.h"
#include "platform/pc/machine.h"
#include "platform/pc/renderer.h"
#include "platform/pc/rom_fonts.h"
#include "ui/text_utilities.h"
#include "video/adapter_operations.h"
#include "video/dac_colours.h"
#include "video/interface_glyphs.h"

namespace {

// Each glyph is drawn in one cell of every view colour, with black between the cells so that
// the cell's edges show: many pieces are lines along those edges.
constexpr std::uint8_t kViewColours[] = {0x1F, 0x2D, 0x3F, 0x6D};
constexpr std::string_view kLegend =
    "In 1Fh (panels), 2Dh (dialogs), 3Fh (status line, selections), 6Dh (headers)";
constexpr std::uint8_t kScreenColour = 0x0F;
constexpr int kGlyphsPerRow = 6;
constexpr int kEntryWidth = 13;  // the code, a blank before each of the four cells, room after
constexpr int kFirstGlyphRow = 3;
constexpr int kRowsPerGlyphRow = 3;
// Each dot becomes a square of this many pixels, so that the single dots of the glyphs show.
constexpr int kScale = 2;

void SetUpInterfaceFont(pc::Machine& machine) {
    korvelin::BiosSetMode(machine, 3);
    korvelin::BiosLoadFont(machine, pc::kRomFont8x16, 1, 16, 0, 256);
    korvelin::BiosLoadFont(machine, korvelin::kInterfaceGlyphs, 1, korvelin::kInterfaceGlyphHeight,
                           korvelin::kFirstInterfaceGlyph, korvelin::kInterfaceGlyphCount);
    korvelin::EnableTwoSet(machine, 0, 1);
    korvelin::SetBlinkMode(machine, 0);
    korvelin::SetIdentityPalette(machine);
    korvelin::SetDacBlock(machine, korvelin::kDacColours);
}

void PutText(pc::TextMemory& text, int row, int column, std::string_view s,
             std::uint8_t attribute) {
    for (const char c : s) {
        text.Put(row, column++, {static_cast<std::uint8_t>(c), attribute});
    }
}

void DrawEntry(pc::TextMemory& text, int row, int column, std::uint8_t code) {
    PutText(text, row, column, korvelin::ByteToHex(code), kScreenColour);
    column += 3;
    for (const std::uint8_t attribute : kViewColours) {
        text.Put(row, column, {code, attribute});
        column += 2;
    }
}

void DrawScreen(pc::TextMemory& text) {
    text.Fill({' ', kScreenColour});
    PutText(text, 0, 1, "Interface glyphs 181..223 (B5h..DFh): bank 1, bright foregrounds",
            kScreenColour);
    PutText(text, 1, 1, kLegend, kScreenColour);
    for (int i = 0; i < korvelin::kInterfaceGlyphCount; ++i) {
        const int row = kFirstGlyphRow + (i / kGlyphsPerRow) * kRowsPerGlyphRow;
        const int column = 1 + (i % kGlyphsPerRow) * kEntryWidth;
        DrawEntry(text, row, column, static_cast<std::uint8_t>(korvelin::kFirstInterfaceGlyph + i));
    }
}

pc::RgbImage Enlarged(const pc::RgbImage& image, int scale) {
    pc::RgbImage large;
    large.width = image.width * scale;
    large.height = image.height * scale;
    large.pixels.reserve(static_cast<std::size_t>(large.width) * large.height * 3);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const std::size_t from =
                (static_cast<std::size_t>(y / scale) * image.width + x / scale) * 3;
            large.pixels.insert(large.pixels.end(), image.pixels.begin() + from,
                                image.pixels.begin() + from + 3);
        }
    }
    return large;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render-interface-glyphs OUTPUT.png\n";
        return 2;
    }
    pc::Machine machine;
    SetUpInterfaceFont(machine);
    DrawScreen(machine.Vga().text);

    pc::RgbImage image;
    pc::RenderText(machine.Vga(), {}, false, image);
    if (const auto error = headless::WritePng(argv[1], Enlarged(image, kScale))) {
        std::cerr << "render-interface-glyphs: " << *error << '\n';
        return 1;
    }
    return 0;
}
