// What the application's tests share: the fonts the adapter and the tests start with, and the
// screen written out in a form that a golden file can hold and a reviewer can read.
#pragma once

#include <string>

#include "support/drive_session.h"

namespace apptest {

// A bank of 256 slots of 32 bytes with the first `height` rows of each slot from `font` (256
// glyphs of `height` bytes) and the rest from `below`.
std::string FontInBank(const std::string& font, int height,
                       const std::string& below = std::string(8192, '\0'));

// Bank 0 after a mode set: the adapter's built-in 16-line font.
std::string BuiltInFontBank();

// Two lines a screen row: the characters as the screen shows them (UTF-8) and the attributes in
// hexadecimal, each line opened by the row number.
std::string ScreenPicture(const testsupport::DriveResult& result);

// The golden file tests/app/golden/NAME. With KORVELIN_UPDATE_GOLDEN set in the environment the
// file is written from `actual` first, so that a deliberate change of the screen is one run.
std::string Golden(const std::string& name, const std::string& actual);

}  // namespace apptest
