// The calls between the web front-end and the page's script (page/page.js), which holds the
// canvas, the keys as they arrive, and the files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/screen/key_event.h"
#include "platform/screen/letterbox.h"

namespace webfe {

// A keydown or keyup of the page, as the browser told it.
struct PageKey {
    bool down = true;
    bool repeat = false;
    screen::KeyModifiers modifiers{};
    std::string code{};  // KeyboardEvent.code: the key's place, "KeyQ", "Numpad8"
    std::string key{};   // KeyboardEvent.key: what the layout types there, "й", or a name, "Enter"
};

// The oldest key the page holds, taken from it; nothing when none is waiting.
std::optional<PageKey> TakePageKey();

// A pointer event of the page over the canvas: where (in the canvas box's own pixels, out of its
// width and height as shown), and what the buttons or the wheel did.
struct PagePointer {
    enum class Kind : std::uint8_t { Move = 1, Down = 2, Up = 3, Wheel = 4 };
    Kind kind = Kind::Move;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int button = 0;  // PointerEvent.button: 0 left, 1 middle, 2 right
    int clicks = 0;  // the press's click count: 2 for the second of a double click
    int lines = 0;   // the wheel, lines down (negative up)
};

// The oldest pointer event the page holds, taken from it; nothing when none is waiting.
std::optional<PagePointer> TakePagePointer();

// Suspends the program (the page runs on) until a key or a pointer event arrives or `milliseconds`
// have passed; without a time, until a key arrives.
void WaitForPage(std::optional<int> milliseconds);

// Suspends the program for one turn of the page's event loop, as a long task does between its
// steps: the page paints and takes the keys and pointer events that arrived meanwhile, and the
// program goes on at once. The page does not count as waiting for a key meanwhile.
void YieldToPage();

// Milliseconds since the page started, as a monotonic clock.
double PageMilliseconds();

// Shows the areas of the picture (`width` x `height` dots of red, green, blue, opacity) that
// changed; the canvas takes the picture's size when it differs.
void ShowPicture(std::span<const std::uint8_t> rgba, int width, int height,
                 std::span<const screen::Rect> areas);

// The KeyboardEvent.code names of the keys the program takes, separated by spaces: the page
// keeps the browser from acting on them.
void TellProgramKeys(const std::string& codes);

// The working font's file in the page's file system ("" for none), which "Download" offers, and
// whether the font has changes that file lacks, for the question before the page is left.
void TellDocument(const std::string& path, bool unsaved);

// The program has ended with this exit code.
void TellProgramEnded(int exitCode);

}  // namespace webfe
