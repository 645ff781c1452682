#include "platform/toolkit/static_text.h"

#include <utility>

namespace tk {

namespace {

constexpr char kLineFeed = '\n';

struct LineBreak {
    std::size_t first;   // the line's first character
    std::size_t last;    // one past its last
    std::size_t next;    // where the next line starts
    bool endsParagraph;  // the line ended at a line break character
};

// Takes words while they fit in `width` columns; a word that does not fit goes to the next line,
// unless it is the line's first, which is then cut at the width.
LineBreak BreakLine(std::string_view text, std::size_t first, std::size_t width) {
    const std::size_t size = text.size();
    std::size_t end = first;
    std::size_t beforeWord = first;
    do {
        beforeWord = end;
        while (end < size && text[end] == ' ') {
            ++end;
        }
        while (end < size && text[end] != ' ' && text[end] != StaticText::kLineBreak) {
            ++end;
        }
    } while (end < size && end < first + width && text[end] != StaticText::kLineBreak);
    if (end > first + width) {
        end = beforeWord > first ? beforeWord : first + width;
    }
    LineBreak line{first, end, end, false};
    while (line.next < size && text[line.next] == ' ') {
        ++line.next;
    }
    if (line.next < size && text[line.next] == StaticText::kLineBreak) {
        line.endsParagraph = true;
        ++line.next;
        if (line.next < size && text[line.next] == kLineFeed) {
            ++line.next;
        }
    }
    return line;
}

}  // namespace

StaticText::StaticText(Rect bounds, std::string text) : View(bounds), text_(std::move(text)) {}

void StaticText::SetText(std::string text) {
    text_ = std::move(text);
    DrawView();
}

void StaticText::Draw() {
    const std::uint8_t color = MapColor(1);
    const int width = Width();
    const std::string_view text = text_;
    std::size_t at = 0;
    bool centred = false;
    DrawBuffer buffer;
    for (int row = 0; row < Height(); ++row) {
        buffer.FillCells(0, ' ', color, width);
        if (at < text.size() && width > 0) {
            if (text[at] == kCentre) {
                centred = true;
                ++at;
            }
            const LineBreak line = BreakLine(text, at, static_cast<std::size_t>(width));
            const std::string_view shown = text.substr(line.first, line.last - line.first);
            const int column = centred ? (width - static_cast<int>(shown.size())) / 2 : 0;
            buffer.PutText(column, shown, color);
            if (line.endsParagraph) {
                centred = false;
            }
            at = line.next;
        }
        WriteLine(0, row, width, 1, buffer);
    }
}

Palette StaticText::GetPalette() const {
    return kStaticTextPalette;
}

}  // namespace tk
