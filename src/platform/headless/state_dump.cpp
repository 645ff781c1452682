/*
 * Writes the adapter's registers as text, one value or colour to a line, by passing one stream
 * through three writers. Their call order in StateText is the order of the lines, and none of them
 * changes the adapter.
 */
#include "platform/headless/state_dump.h"

#include <sstream>

namespace headless {

namespace {

void WriteScreen(std::ostream& out, const pc::VgaAdapter& vga) {
    out << "mode " << static_cast<int>(vga.mode) << '\n';
    out << "rows " << vga.crtc.Rows() << '\n';
    out << "columns " << vga.crtc.Columns() << '\n';
    out << "char-height " << vga.crtc.CharacterHeight() << '\n';
    out << "bank-bit3-clear " << vga.sequencer.BankForBit3Clear() << '\n';
    out << "bank-bit3-set " << vga.sequencer.BankForBit3Set() << '\n';
    out << "blink " << (vga.attributes.BlinkEnabled() ? "on" : "off") << '\n';
}

void WriteColours(std::ostream& out, const pc::VgaAdapter& vga) {
    for (int i = 0; i < 16; ++i) {
        // The register is a std::uint8_t, which a stream would write as a character; the cast
        // makes 38h come out as 56.
        out << "palette-" << i << ' ' << static_cast<int>(vga.attributes.PaletteRegister(i))
            << '\n';
    }
    for (int i = 0; i < 16; ++i) {
        // Read by its own number and not through the palette, so dac-6 is not the colour of index
        // 6 when palette-6 is 20.
        const pc::DacColour colour = vga.dac.Register(i);
        out << "dac-" << i << ' ' << static_cast<int>(colour.red) << ' '
            << static_cast<int>(colour.green) << ' ' << static_cast<int>(colour.blue) << '\n';
    }
}

void WriteCursor(std::ostream& out, const pc::VgaAdapter& vga) {
    out << "cursor-row " << vga.crtc.CursorRow() << '\n';
    out << "cursor-column " << vga.crtc.CursorColumn() << '\n';
    out << "cursor-start " << vga.crtc.CursorStart() << '\n';
    out << "cursor-end " << vga.crtc.CursorEnd() << '\n';
    out << "cursor-visible " << (vga.crtc.CursorVisible() ? "yes" : "no") << '\n';
}

}  // namespace

std::string StateText(const pc::VgaAdapter& vga) {
    std::ostringstream out;
    WriteScreen(out, vga);
    WriteColours(out, vga);
    WriteCursor(out, vga);
    return out.str();
}

}  // namespace headless
