// What the extraction tests share: source files whose every byte is known, the window's numbers
// as the dialog shows them, and the bank 0 that a window of such a file must give.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/drive_session.h"

namespace extractiontest {

// Where the dialog (63 x 13, centred one row low on the 80 x 24 desktop) puts its parts on the
// screen: the window's numbers at (48, 8), 21 columns wide; the preview table at (10, 8).
inline constexpr int kViewLeft = 48;
inline constexpr int kViewWidth = 21;
inline constexpr int kNameRow = 8;
inline constexpr int kTopLineRow = 9;
inline constexpr int kFileSizeRow = 10;
inline constexpr int kOffsetRow = 11;
inline constexpr int kWindowSizeRow = 12;
inline constexpr int kBytesPerCharRow = 13;
inline constexpr int kBottomLineRow = 14;
inline constexpr int kPreviewLeft = 10;
inline constexpr int kPreviewTop = 8;

// The byte at `position` of every source file these tests make: no two nearby windows alike.
std::uint8_t SourceByte(std::uint64_t position);
// A file of `size` such bytes.
std::string SourceFile(std::uint64_t size);
// A sparse file of `size` bytes that holds the source bytes only in its last `tail` bytes and
// zeros (which take no room on the disk) before them.
void WriteSparseSource(const std::filesystem::path& path, std::uint64_t size, std::uint64_t tail);

// The bank a window at `offset` with `bytesPerChar` gives over a file of `size` bytes whose byte
// at each position is `byteAt` (zero before `firstStored`): character i holds the file's bytes
// from offset + i * bytesPerChar on, zero past the file's end, and zero rows from bytesPerChar on
// (of 32-byte cells, the first 16 rows).
std::string WindowBank(std::uint64_t size, std::uint64_t offset, int bytesPerChar,
                       std::uint64_t firstStored = 0);

// A row of the window's numbers: the label, then the value right-aligned in the columns left,
// the whole cut to the view's width.
std::string NumberRow(const std::string& label, std::uint64_t value);
std::string FileSizeRow(std::uint64_t size);
std::string OffsetRow(std::uint64_t offset);
std::string WindowSizeRow(int bytesPerChar);
std::string BytesPerCharRow(int bytesPerChar);

// The key script that chooses `fileName` in F6's file dialog and opens the extraction dialog.
std::string OpenExtraction(const std::string& fileName);
// `keys` `times` times, blank-separated.
std::string Repeat(const std::string& keys, int times);
// Whether any row of the screen holds `text` (code page 866).
bool ScreenShows(const testsupport::DriveResult& result, const std::string& text);

}  // namespace extractiontest
