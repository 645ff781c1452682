/*
 * Predicts what the tests expect to see. The byte formula is the common base: the source files are
 * built from it, and the expected bank is computed from it again, so no font file is needed for
 * comparison. The row builders give exact view text, and the script builders return key strings
 * that end in a blank, so they can be joined directly.
 */
#include "extraction_fixture.h"

#include <algorithm>
#include <fstream>

#include "platform/pc/cp866.h"

namespace extractiontest {

using namespace cp866::literals;

// The shifted terms keep the pattern from repeating every 256 bytes: position 0 gives 1, position
// 256 gives 12.
std::uint8_t SourceByte(std::uint64_t position) {
    return static_cast<std::uint8_t>(position * 37 + (position >> 8) * 11 + (position >> 16) * 5 +
                                     (position >> 24) * 3 + 1);
}

std::string SourceFile(std::uint64_t size) {
    std::string bytes(size, '\0');
    for (std::uint64_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(SourceByte(i));
    }
    return bytes;
}

// `tail` must not exceed `size`, as the subtraction is unsigned.
void WriteSparseSource(const std::filesystem::path& path, std::uint64_t size, std::uint64_t tail) {
    { std::ofstream create(path, std::ios::binary); }
    // Needs an existing file, hence the empty one created and closed above.
    std::filesystem::resize_file(path, size);
    std::string bytes;
    for (std::uint64_t i = size - tail; i < size; ++i) {
        bytes += static_cast<char>(SourceByte(i));
    }
    // Opening with `in` as well as `out` keeps the length just set; `out` alone would truncate the
    // file.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(size - tail));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string WindowBank(std::uint64_t size, std::uint64_t offset, int bytesPerChar,
                       std::uint64_t firstStored) {
    std::string bank(8192, '\0');
    // Cells of 32 bytes give 16 rows.
    const int rows = std::min(bytesPerChar, 16);
    for (std::uint64_t code = 0; code < 256; ++code) {
        for (int row = 0; row < rows; ++row) {
            const std::uint64_t position = offset +
                                           code * static_cast<std::uint64_t>(bytesPerChar) +
                                           static_cast<std::uint64_t>(row);
            // Skipped positions keep the bank's zeros. With offset 8 and 8 bytes per character,
            // code 1 row 0 reads position 16 into bank[32].
            if (position < size && position >= firstStored) {
                bank[code * 32 + static_cast<std::uint64_t>(row)] =
                    static_cast<char>(SourceByte(position));
            }
        }
    }
    return bank;
}

std::string NumberRow(const std::string& label, std::uint64_t value) {
    const std::string digits = std::to_string(value);
    // The label must fit the view, or this unsigned difference wraps. Code page 866 has one byte
    // per character, so size() counts columns: "Смещение" leaves 13, and 16 gets 11 blanks before
    // it.
    const std::size_t free = static_cast<std::size_t>(kViewWidth) - label.size();
    const std::string row =
        label + std::string(free > digits.size() ? free - digits.size() : 0, ' ') + digits;
    return row.substr(0, static_cast<std::size_t>(kViewWidth));
}

// The "p" in the label is the Latin letter; a Cyrillic one would be a different byte.
std::string FileSizeRow(std::uint64_t size) {
    return NumberRow(std::string("Размеp файла"_866), size);
}

std::string OffsetRow(std::uint64_t offset) {
    return NumberRow(std::string("Смещение"_866), offset);
}

std::string WindowSizeRow(int bytesPerChar) {
    return NumberRow(std::string("Размеp буфеpа"_866),
                     256 * static_cast<std::uint64_t>(bytesPerChar));
}

std::string BytesPerCharRow(int bytesPerChar) {
    return NumberRow(std::string("Байт на символ"_866), static_cast<std::uint64_t>(bytesPerChar));
}

std::string OpenExtraction(const std::string& fileName) {
    return "F6 \"" + fileName + "\" Enter ";
}

std::string Repeat(const std::string& keys, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) {
        script += keys + " ";
    }
    return script;
}

// Rows are searched one at a time, so text broken across two rows is not found.
bool ScreenShows(const testsupport::DriveResult& result, const std::string& text) {
    for (int row = 0; row < 25; ++row) {
        if (result.Text(row, 0, 80).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace extractiontest
