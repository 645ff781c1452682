// The status line: key hints for the help context in use, and the keys it turns into commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/view.h"

namespace tk {

// An item without text is not shown but its key works; an item with key code 0 is shown and no
// key produces it. In the text a pair of "~" marks the part drawn in the shortcut colour.
struct StatusItem {
    std::string text;
    std::uint16_t keyCode = 0;
    std::uint16_t command = 0;
};

// The items that hold while the help context lies in [min, max].
struct StatusDef {
    std::uint16_t min = 0;
    std::uint16_t max = 0xFFFF;
    std::vector<StatusItem> items;
};

class StatusLine : public View {
  public:
    StatusLine(Rect bounds, std::vector<StatusDef> defs);

    // Items follow one another, each as a blank, its text and a blank; an item whose text does
    // not fit in the view is left out, and so are all after it.
    void Draw() override;
    // Turns a key into the command of the first item of the definition in use that has its key,
    // and a press of a button on a drawn item into its command.
    bool HandleEvent(Event& event) override;
    Palette GetPalette() const override;

    // New definitions take the place of the old ones (a hint that follows the program's state),
    // and the line is drawn again.
    void SetDefinitions(std::vector<StatusDef> defs);
    // Redraws the line when the help context it follows has changed since the last draw.
    void Update();
    // The definition whose range holds the help context of the focused view of the modal view
    // running now; none when no range holds it.
    const StatusDef* CurrentDef() const;

  private:
    std::uint16_t FollowedContext() const;
    const StatusDef* FindDef(std::uint16_t context) const;
    // Where each item that fits is drawn: from its leading blank, over its text and its
    // trailing blank.
    struct DrawnItem {
        const StatusItem* item;
        int column;
        int width;
    };
    std::vector<DrawnItem> DrawnItems(const StatusDef* def) const;
    bool HandleMouseDown(Event& event);

    std::vector<StatusDef> defs_;
    std::optional<std::uint16_t> drawnContext_;  // the context of the last draw
};

}  // namespace tk
