#include "dialogs/shadow_view.h"

#include <algorithm>
#include <optional>

#include "platform/toolkit/program.h"
#include "video/adapter_operations.h"

namespace korvelin {

namespace {

// Attribute bit 3 selects the character bank in the program's two-bank mode, so a shaded cell
// keeps it: bright green on black keeps the interface font of bank 1, blue on black keeps the
// edited font of bank 0. Only the colours change.
constexpr std::uint8_t kShadeInterfaceFont = 0x0A;
constexpr std::uint8_t kShadeEditedFont = 0x01;

pc::Cell Shaded(pc::Cell cell) {
    cell.attribute =
        (cell.attribute & kInterfaceFontAttributeBit) != 0 ? kShadeInterfaceFont : kShadeEditedFont;
    return cell;
}

}  // namespace

ShadowView::ShadowView(tk::Rect bounds, const tk::Program& program) : tk::View(bounds) {
    store_.reserve(static_cast<std::size_t>(std::max(Width(), 0) * std::max(Height(), 0)));
    for (int row = 0; row < Height(); ++row) {
        for (int column = 0; column < Width(); ++column) {
            const tk::Point position = Origin() + tk::Point{column, row};
            const std::optional<pc::Cell> cell = program.ScreenCellAt(position);
            store_.push_back(Shaded(cell.value_or(pc::Cell{})));
        }
    }
}

void ShadowView::Draw() {
    WriteBuffer(0, 0, Width(), Height(), store_);
}

}  // namespace korvelin
