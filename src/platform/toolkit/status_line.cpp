/*
 * Shows the key hints that fit the current help context and turns matching keys and presses into
 * commands by overwriting the event in place. The context picks a definition, and both drawing and
 * hit testing get their item positions from DrawnItems. The context last drawn is remembered, so
 * Update redraws only when it has changed.
 */
#include "platform/toolkit/status_line.h"

#include <utility>

#include "platform/toolkit/group.h"

namespace tk {

namespace {

// Colour indices of the status line's palette.
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kShortcut = 3;

}  // namespace

StatusLine::StatusLine(Rect bounds, std::vector<StatusDef> defs)
    : View(bounds), defs_(std::move(defs)) {}

std::uint16_t StatusLine::FollowedContext() const {
    if (const View* top = TopView()) {
        return top->GetHelpCtx();
    }
    // The walk starts at the status line itself, so without an owner its own context is used.
    const View* root = this;
    while (root->Owner() != nullptr) {
        root = root->Owner();
    }
    return root->GetHelpCtx();
}

const StatusDef* StatusLine::FindDef(std::uint16_t context) const {
    // Both ends of a range count, and the first match wins, so a narrow range must stand before a
    // wider one that contains it.
    for (const StatusDef& def : defs_) {
        if (context >= def.min && context <= def.max) {
            return &def;
        }
    }
    return nullptr;
}

const StatusDef* StatusLine::CurrentDef() const {
    return FindDef(FollowedContext());
}

std::vector<StatusLine::DrawnItem> StatusLine::DrawnItems(const StatusDef* def) const {
    std::vector<DrawnItem> drawn;
    if (def == nullptr) {
        return drawn;
    }
    int column = 0;
    for (const StatusItem& item : def->items) {
        // Items without text take no space, but HandleEvent still matches their keys.
        if (item.text.empty()) {
            continue;
        }
        const int length = static_cast<int>(HighlightedLength(item.text));
        // Only the leading blank must fit with the text: at width 20, an item at column 12 may
        // have 7 characters but not 8. The first that does not fit also ends the list for shorter
        // ones after it.
        if (column + 1 + length > Width()) {
            break;
        }
        drawn.push_back({&item, column, length + 2});
        column += length + 2;
    }
    return drawn;
}

void StatusLine::Draw() {
    const std::uint16_t context = FollowedContext();
    drawnContext_ = context;
    const std::uint8_t normal = MapColor(kNormal);
    const std::uint8_t shortcut = MapColor(kShortcut);
    DrawBuffer buffer;
    buffer.FillCells(0, ' ', normal, Width());
    for (const DrawnItem& drawn : DrawnItems(FindDef(context))) {
        buffer.PutHighlightedText(drawn.column + 1, drawn.item->text, normal, shortcut);
    }
    WriteLine(0, 0, Width(), 1, buffer);
}

// A press on an item, its blanks included, sends the item's command, as its key would.
bool StatusLine::HandleMouseDown(Event& event) {
    // Brings the screen up to date first, so that the press is tested against the items shown.
    Update();
    const int column = MakeLocal(event.mouse.where).x;
    for (const DrawnItem& drawn : DrawnItems(CurrentDef())) {
        if (column >= drawn.column && column < drawn.column + drawn.width) {
            if (drawn.item->command == 0) {
                return false;
            }
            event = Event::Command(drawn.item->command);
            return true;
        }
    }
    return false;
}

bool StatusLine::HandleEvent(Event& event) {
    if (event.what == EventKind::MouseDown) {
        return HandleMouseDown(event);
    }
    if (event.what != EventKind::KeyDown) {
        return false;
    }
    Update();
    const StatusDef* def = CurrentDef();
    if (def == nullptr) {
        return false;
    }
    for (const StatusItem& item : def->items) {
        // Code 0 marks an item without a key; the check keeps a key event of code 0 from
        // triggering it.
        if (item.keyCode != 0 && item.keyCode == event.keyCode) {
            event = Event::Command(item.command);
            return true;
        }
    }
    return false;
}

Palette StatusLine::GetPalette() const {
    return kStatusLinePalette;
}

void StatusLine::SetDefinitions(std::vector<StatusDef> defs) {
    defs_ = std::move(defs);
    // Draws without asking Update, which would see an unchanged context and leave the old items on
    // screen.
    DrawView();
}

void StatusLine::Update() {
    if (drawnContext_ != FollowedContext()) {
        DrawView();
    }
}

}  // namespace tk
