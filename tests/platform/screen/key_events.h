// Key and text events built by hand, as a front-end would hand them over.
#pragma once

#include <optional>

#include "platform/pc/bios_keys.h"
#include "platform/screen/key_event.h"

namespace screen {

inline KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
    return {.leftShift = a.leftShift || b.leftShift,
            .rightShift = a.rightShift || b.rightShift,
            .ctrl = a.ctrl || b.ctrl,
            .alt = a.alt || b.alt,
            .numLock = a.numLock || b.numLock};
}

namespace test {

constexpr KeyModifiers kLShift{.leftShift = true};
constexpr KeyModifiers kRShift{.rightShift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kNumLock{.numLock = true};

// A key of the host with no PC key of its own: a shift key, a lock, AltGr.
constexpr std::optional<pc::Key> kModifierKey = std::nullopt;

inline KeyEvent Down(std::optional<pc::Key> key, KeyModifiers modifiers = {}) {
    return {.kind = KeyEvent::Kind::Down, .key = key, .modifiers = modifiers};
}
inline KeyEvent Repeat(std::optional<pc::Key> key, KeyModifiers modifiers = {}) {
    return {.kind = KeyEvent::Kind::Down, .key = key, .modifiers = modifiers, .repeat = true};
}
inline KeyEvent Up(std::optional<pc::Key> key, KeyModifiers modifiers = {}) {
    return {.kind = KeyEvent::Kind::Up, .key = key, .modifiers = modifiers};
}
inline KeyEvent Text(const char* utf8) {
    return {.kind = KeyEvent::Kind::Text, .text = utf8};
}

}  // namespace test
}  // namespace screen
