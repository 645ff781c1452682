// How a message box is laid out from its text: the text it shows, and its width and height.
#pragma once

#include <string>
#include <string_view>

namespace korvelin {

struct MessageLayout {
    // The message as the box's static text shows it: every line starts with a blank, lines are
    // separated by character 13.
    std::string displayText;
    int width = 0;
    int height = 0;
};

// Lays out `message` (lines separated by character 13; a trailing one adds no line) for a box
// whose buttons take `buttonsWidth` columns side by side. The box is six columns wider than the
// widest line, characters 3 not counted, and at least 16; it is widened further when the buttons
// would not fit between its sides. It is five rows higher than the message has lines. A box is
// never wider than the screen: a line that would make it wider wraps at its blanks (inside a word
// that has none), and the box grows by the rows that adds.
MessageLayout LayOutMessage(std::string_view message, int buttonsWidth);

}  // namespace korvelin
