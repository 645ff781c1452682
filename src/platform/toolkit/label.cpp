/*
 * Draws a caption whose colours depend on whether the linked control has the focus. No highlight
 * state is stored: a focus broadcast only causes a redraw, and drawing asks the link again.
 */
#include "platform/toolkit/label.h"

#include <utility>

#include "platform/toolkit/commands.h"

namespace tk {

namespace {

// Colour indices of the label's palette.
constexpr std::uint8_t kNormalText = 1;
constexpr std::uint8_t kHighlightText = 2;
constexpr std::uint8_t kNormalShortcut = 3;
constexpr std::uint8_t kHighlightShortcut = 4;

}  // namespace

Label::Label(Rect bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {
    // HandleEvent acts on broadcasts alone, so the label adds them to its event mask.
    SetEventMask(GetEventMask() | kBroadcastEvents);
}

bool Label::Highlighted() const {
    // A label without a link is never highlighted.
    return link_ != nullptr && link_->GetState(ViewState::Focused);
}

void Label::Draw() {
    const bool highlighted = Highlighted();
    const std::uint8_t text = MapColor(highlighted ? kHighlightText : kNormalText);
    const std::uint8_t shortcut = MapColor(highlighted ? kHighlightShortcut : kNormalShortcut);
    DrawBuffer buffer;
    // The fill comes first, to blank the cells that the text leaves free.
    buffer.FillCells(0, ' ', text, Width());
    buffer.PutHighlightedText(1, text_, text, shortcut);
    WriteLine(0, 0, Width(), 1, buffer);
}

bool Label::HandleEvent(Event& event) {
    // The sender is not compared with the link; a broadcast about another control just redraws the
    // same picture.
    if (event.IsBroadcast(kCmdReceivedFocus) || event.IsBroadcast(kCmdReleasedFocus)) {
        DrawView();
    }
    return false;
}

Palette Label::GetPalette() const {
    return kLabelPalette;
}

}  // namespace tk
