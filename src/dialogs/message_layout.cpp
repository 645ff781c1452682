#include "dialogs/message_layout.h"

#include <algorithm>
#include <vector>

namespace korvelin {

namespace {

// The width of the screen.
constexpr int kMaxMessageBoxWidth = 80;
// The longest text a box shows; what goes beyond is dropped.
constexpr std::size_t kMaxDisplayText = 255;

constexpr char kLineBreak = '\r';
// The static text's centring mark; it does not widen the box.
constexpr char kCentringMark = '\x03';

constexpr int kMinLineWidth = 10;
// The frame's sides and the margins beside the text.
constexpr int kHorizontalFrame = 6;
// The text area lies two columns inside each side of the box.
constexpr int kTextInset = 4;
// The title bar, the frame's top line, the three rows of the buttons.
constexpr int kVerticalFrame = 5;
// The box's two sides, between which the buttons stand.
constexpr int kSides = 2;
// Every shown line starts with a blank.
constexpr char kLineIndent = ' ';

std::vector<std::string_view> SplitLines(std::string_view message) {
    std::vector<std::string_view> lines;
    while (!message.empty()) {
        const std::size_t end = message.find(kLineBreak);
        lines.push_back(message.substr(0, end));
        message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
    }
    return lines;
}

int MeasuredWidth(std::string_view line) {
    return static_cast<int>(line.size() - static_cast<std::size_t>(
                                              std::count(line.begin(), line.end(), kCentringMark)));
}

// Breaks a line that is too wide for the box into pieces of at most `limit` characters, as the
// static text would: at the last blank that keeps a piece within the limit, or inside a word that
// alone is longer. The blanks at a break are dropped. A line that fits stays whole.
void WrapLine(std::string_view line, std::size_t limit, std::vector<std::string_view>& pieces) {
    if (static_cast<std::size_t>(MeasuredWidth(line)) <= limit) {
        pieces.push_back(line);
        return;
    }
    while (line.size() > limit) {
        std::size_t cut = line.rfind(' ', limit);
        std::size_t next = cut;
        if (cut == std::string_view::npos || line.find_first_not_of(' ') >= cut) {
            cut = limit;
            next = limit;
        }
        while (cut > 0 && line[cut - 1] == ' ') {
            --cut;
        }
        pieces.push_back(line.substr(0, cut));
        line.remove_prefix(std::min(line.find_first_not_of(' ', next), line.size()));
    }
    if (!line.empty()) {
        pieces.push_back(line);
    }
}

}  // namespace

MessageLayout LayOutMessage(std::string_view message, int buttonsWidth) {
    const std::vector<std::string_view> lines = SplitLines(message);
    int widest = kMinLineWidth;
    for (const std::string_view line : lines) {
        widest = std::max(widest, MeasuredWidth(line));
    }
    MessageLayout layout;
    layout.width =
        std::max(std::min(widest + kHorizontalFrame, kMaxMessageBoxWidth), buttonsWidth + kSides);

    const auto lineLimit = static_cast<std::size_t>(layout.width - kTextInset - 1);
    std::vector<std::string_view> shown;
    for (const std::string_view line : lines) {
        WrapLine(line, lineLimit, shown);
    }
    layout.height = static_cast<int>(shown.size()) + kVerticalFrame;

    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) {
            layout.displayText += kLineBreak;
        }
        layout.displayText += kLineIndent;
        layout.displayText += shown[i];
    }
    if (layout.displayText.size() > kMaxDisplayText) {
        layout.displayText.resize(kMaxDisplayText);
    }
    return layout;
}

}  // namespace korvelin
