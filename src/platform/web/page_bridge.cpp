/*
 * Wraps the page's script functions, reached through Module.korvelinPage, in plain C++ calls.
 * Input is polled: each take call removes one waiting event or returns nothing, and a loop
 * suspends itself in WaitForPage between polls. Pictures, key names, document state and the exit
 * code go the other way. Only numbers and memory addresses cross the border, so structures are
 * flattened into integers, flag bits or character buffers on one side and put together again on
 * the other.
 */
#include "platform/web/page_bridge.h"

#include <emscripten.h>

#include <array>
#include <vector>

namespace webfe {

namespace {

// Limits for the two texts of a key event; KeyboardEvent names are short.
constexpr int kCodeCapacity = 64;
constexpr int kKeyCapacity = 64;
// What korvelin_wait takes for a wait that only a key ends.
constexpr int kNoTimeLimit = -1;

// clang-format off
// Returns 0 when no key is waiting, else 1 plus the bits of PageKeyBits.
EM_JS(int, korvelin_take_key, (char* code, int codeSize, char* key, int keySize), {
    return Module.korvelinPage.takeKey(code, codeSize, key, keySize);
});

// Returns 0 when no pointer event is waiting, else fills the eight numbers of a PagePointer.
EM_JS(int, korvelin_take_pointer, (int* fields), {
    return Module.korvelinPage.takePointer(fields);
});

// The asynchronous calls suspend the C++ stack until the script's promise settles, so to the
// caller they look like blocking calls while the browser keeps running.
EM_ASYNC_JS(void, korvelin_wait, (int milliseconds), {
    await Module.korvelinPage.waitForKey(milliseconds);
});

EM_ASYNC_JS(void, korvelin_yield, (), {
    await Module.korvelinPage.yieldTurn();
});

EM_JS(void, korvelin_show, (const std::uint8_t* rgba, int width, int height, const int* areas,
                            int count), {
    Module.korvelinPage.show(rgba, width, height, areas, count);
});

// UTF8ToString makes a script string out of the bytes, so the page needs no pointer into the
// program's memory after the call.
EM_JS(void, korvelin_program_keys, (const char* codes), {
    Module.korvelinPage.setProgramKeys(UTF8ToString(codes));
});

EM_JS(void, korvelin_document, (const char* path, int unsaved), {
    Module.korvelinPage.setDocument(UTF8ToString(path), unsaved !== 0);
});

EM_JS(void, korvelin_ended, (int exitCode), {
    Module.korvelinPage.programEnded(exitCode);
});
// clang-format on

// What korvelin_take_key returns above its lowest bit, which says that a key came.
enum PageKeyBits : int {
    // Bit 0 is taken by the presence mark, so the flags start at bit 1: a result of 11 (1 + 2 + 8)
    // is a key going down with the left Shift held. The script must set the same bits.
    kDown = 1 << 1,
    kRepeat = 1 << 2,
    kLeftShift = 1 << 3,
    kRightShift = 1 << 4,
    kCtrl = 1 << 5,
    kAlt = 1 << 6,
    kNumLock = 1 << 7,
};

}  // namespace

std::optional<PageKey> TakePageKey() {
    // Both buffers start zeroed, and the strings in the result copy them up to the first zero
    // byte, so the key outlives these arrays.
    std::array<char, kCodeCapacity> code{};
    std::array<char, kKeyCapacity> key{};
    const int bits = korvelin_take_key(code.data(), kCodeCapacity, key.data(), kKeyCapacity);
    if ((bits & 1) == 0) {
        return std::nullopt;
    }
    return PageKey{.down = (bits & kDown) != 0,
                   .repeat = (bits & kRepeat) != 0,
                   .modifiers = {.leftShift = (bits & kLeftShift) != 0,
                                 .rightShift = (bits & kRightShift) != 0,
                                 .ctrl = (bits & kCtrl) != 0,
                                 .alt = (bits & kAlt) != 0,
                                 .numLock = (bits & kNumLock) != 0},
                   .code = code.data(),
                   .key = key.data()};
}

std::optional<PagePointer> TakePagePointer() {
    std::array<int, 8> fields{};
    if (korvelin_take_pointer(fields.data()) == 0) {
        return std::nullopt;
    }
    // The positions in the array are an agreement with the script, which must store the numbers in
    // this order; the kind must be one of the values 1 to 4 of PagePointer::Kind.
    return PagePointer{.kind = static_cast<PagePointer::Kind>(fields[0]),
                       .x = fields[1],
                       .y = fields[2],
                       .width = fields[3],
                       .height = fields[4],
                       .button = fields[5],
                       .clicks = fields[6],
                       .lines = fields[7]};
}

void WaitForPage(std::optional<int> milliseconds) {
    // The mark for no limit is negative, so a limit of 0 milliseconds stays distinct from it.
    korvelin_wait(milliseconds.value_or(kNoTimeLimit));
}

void YieldToPage() {
    korvelin_yield();
}

double PageMilliseconds() {
    return emscripten_get_now();
}

void ShowPicture(std::span<const std::uint8_t> rgba, int width, int height,
                 std::span<const screen::Rect> areas) {
    // Each area becomes four integers in a row, so two areas give eight numbers and a count of 2.
    // The vector ends with this function, so the page has to read the numbers during the call.
    std::vector<int> corners;
    corners.reserve(areas.size() * 4);
    for (const screen::Rect& area : areas) {
        corners.insert(corners.end(), {area.x, area.y, area.width, area.height});
    }
    korvelin_show(rgba.data(), width, height, corners.data(), static_cast<int>(areas.size()));
}

void TellProgramKeys(const std::string& codes) {
    korvelin_program_keys(codes.c_str());
}

void TellDocument(const std::string& path, bool unsaved) {
    korvelin_document(path.c_str(), unsaved ? 1 : 0);
}

void TellProgramEnded(int exitCode) {
    korvelin_ended(exitCode);
}

}  // namespace webfe
