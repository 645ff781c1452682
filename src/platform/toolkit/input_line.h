// An input line: one line of text that the user edits, scrolled when it is longer than the view.
#pragma once

#include <cstddef>
#include <string>

#include "platform/toolkit/view.h"

namespace tk {

// The text shows from column 1; arrows in the first and the last column tell that it goes on
// beyond the view. Typing inserts, or overwrites after Ins; when the line gets the focus its whole
// text is selected, so that typing replaces it. The data is the text as a string of at most the
// maximum length.
class InputLine : public View {
  public:
    InputLine(Rect bounds, std::size_t maxLength);

    const std::string& Text() const { return text_; }
    // Takes the text, cut to the maximum length, and selects all of it.
    void SetText(std::string text);
    std::size_t MaxLength() const { return maxLength_; }
    bool Overwriting() const { return GetState(ViewState::CursorInsert); }

    void Draw() override;
    // Left, Right, Home, End, Backspace, Del, Ins, Ctrl-Y and the characters, while selected.
    bool HandleEvent(Event& event) override;
    void SetState(ViewState flag, bool enable) override;
    Palette GetPalette() const override;

    std::size_t DataSize() const override;
    void GetData(DataWriter& out) override;
    void SetData(DataReader& in) override;

  private:
    bool EditWithKey(const Event& event);
    void Type(char character);
    void DeleteSelection();
    void SelectAll(bool enable);
    void PlaceCursorAt(Point local);
    // Keeps the cursor in the visible part of the text.
    void Scroll();
    bool CanScrollLeft() const { return first_ > 0; }
    bool CanScrollRight() const;

    std::string text_;
    std::size_t maxLength_;
    std::size_t position_ = 0;  // where the cursor stands in the text
    std::size_t first_ = 0;     // first character shown
    std::size_t selectFirst_ = 0;
    std::size_t selectLast_ = 0;  // one past the selection's last character
};

}  // namespace tk
