#include "model/code_page_file.h"

#include <algorithm>
#include <array>
#include <set>

namespace korvelin {

namespace {

// The file header: an id byte, seven letters naming the layout, eight reserved bytes, the
// number of pointers and their type (1 and 1), and the offset of the font info header, which
// holds the number of code pages and is followed by the first entry.
constexpr std::size_t kFileHeaderSize = 23;
constexpr std::size_t kInfoPointerOffset = 19;
constexpr std::uint8_t kFontId = 0xFF;
constexpr std::uint8_t kDrFontId = 0x7F;
constexpr std::array<std::uint8_t, 7> kFontName = {'F', 'O', 'N', 'T', ' ', ' ', ' '};
constexpr std::array<std::uint8_t, 7> kFontNtName = {'F', 'O', 'N', 'T', '.', 'N', 'T'};
constexpr std::array<std::uint8_t, 7> kDrFontName = {'D', 'R', 'F', 'O', 'N', 'T', ' '};

// A code-page entry: its own size, the offset of the next entry, the device type (1 a screen,
// 2 a printer), the device name in eight letters, the code page, six reserved bytes and the
// offset of the code page's info header.
constexpr std::size_t kEntrySize = 28;
constexpr std::size_t kEntryNextOffset = 2;
constexpr std::size_t kEntryDeviceType = 6;
constexpr std::size_t kEntryDeviceName = 8;
constexpr std::size_t kDeviceNameSize = 8;
constexpr std::size_t kEntryCodePage = 16;
constexpr std::size_t kEntryInfoOffset = 24;
constexpr std::uint16_t kScreenDevice = 1;
constexpr std::uint16_t kPrinterDevice = 2;
constexpr std::uint16_t kLongEntrySize = 32;

// The code page's info header: the version (1, or 0 in some single-code-page files; DR-DOS's
// compressed fonts are 2), the number of fonts and the size of what follows. Each screen font then
// has its own header (height, width, two aspect bytes, number of glyphs) and its glyphs, a byte per
// row for 8-wide ones.
constexpr std::size_t kInfoHeaderSize = 6;
constexpr std::uint16_t kPlainFontVersion = 1;
constexpr std::uint16_t kUnversionedFonts = 0;
constexpr std::size_t kFontHeaderSize = 6;

constexpr int kEditableWidth = 8;
constexpr int kEditableGlyphs = 256;
constexpr int kMinEditableHeight = 4;
constexpr int kMaxEditableHeight = 16;

std::uint16_t Word16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t Word32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(Word16(bytes, offset)) |
           static_cast<std::uint32_t>(Word16(bytes, offset + 2)) << 16;
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t word) {
    Put16(out, static_cast<std::uint16_t>(word));
    Put16(out, static_cast<std::uint16_t>(word >> 16));
}

// Whether `size` bytes from `offset` lie inside the file; both are 64-bit, so no sum overflows.
bool Fits(std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

template <std::size_t N>
bool HasName(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& name) {
    return bytes.size() >= 1 + N && std::equal(name.begin(), name.end(), bytes.begin() + 1);
}

std::optional<CodePageLayout> FullFileLayout(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes[0] != kFontId) {
        return std::nullopt;
    }
    if (HasName(bytes, kFontName)) {
        return CodePageLayout::Font;
    }
    if (HasName(bytes, kFontNtName)) {
        return CodePageLayout::FontNt;
    }
    return std::nullopt;
}

bool IsDrFont(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes[0] == kDrFontId && HasName(bytes, kDrFontName);
}

bool IsPlainFontVersion(std::uint16_t version) {
    return version == kPlainFontVersion || version == kUnversionedFonts;
}

// A single-code-page file starts with an entry for a screen or a printer, right followed by a
// plain info header. The entry's size field says 28 or 32, but the info header follows its 28
// bytes in the files the console tools install either way.
bool IsSingleEntry(std::span<const std::uint8_t> bytes) {
    if (!Fits(bytes, 0, kEntrySize + kInfoHeaderSize)) {
        return false;
    }
    const std::uint16_t size = Word16(bytes, 0);
    const std::uint16_t device = Word16(bytes, kEntryDeviceType);
    return (size == kEntrySize || size == kLongEntrySize) &&
           (device == kScreenDevice || device == kPrinterDevice) &&
           IsPlainFontVersion(Word16(bytes, kEntrySize));
}

std::string DeviceName(std::span<const std::uint8_t> bytes, std::size_t entry) {
    std::string name(
        bytes.begin() + static_cast<std::ptrdiff_t>(entry + kEntryDeviceName),
        bytes.begin() + static_cast<std::ptrdiff_t>(entry + kEntryDeviceName + kDeviceNameSize));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

class Decoder {
  public:
    Decoder(std::span<const std::uint8_t> bytes, CodePageLayout layout)
        : bytes_(bytes), layout_(layout) {}

    CodePageDecoded Run() {
        CodePageFile file{layout_, {}};
        if (layout_ == CodePageLayout::SingleEntry) {
            if (!ReadEntry(0, file)) {
                return Damaged();
            }
        } else if (!ReadEntries(file)) {
            return Damaged();
        }
        if (file.fonts.empty()) {
            return Damaged();
        }
        return {std::move(file), CodePageError::None};
    }

  private:
    static CodePageDecoded Damaged() { return {std::nullopt, CodePageError::Damaged}; }

    bool ReadEntries(CodePageFile& file) {
        if (!Fits(bytes_, 0, kFileHeaderSize)) {
            return false;
        }
        const std::uint64_t info = Word32(bytes_, kInfoPointerOffset);
        if (!Fits(bytes_, info, 2)) {
            return false;
        }
        const std::uint16_t count = Word16(bytes_, static_cast<std::size_t>(info));
        const std::uint64_t firstEntry = info + 2;
        std::uint64_t entry = firstEntry;
        std::set<std::uint64_t> seen;
        for (std::uint16_t i = 0; i < count; ++i) {
            // Entries follow the info header; one that points back into the headers, or at an
            // entry already read, is a damaged list (a loop would never end).
            if (entry < firstEntry || !seen.insert(entry).second || !ReadEntry(entry, file)) {
                return false;
            }
            const std::uint64_t next =
                Word32(bytes_, static_cast<std::size_t>(entry) + kEntryNextOffset);
            entry = layout_ == CodePageLayout::FontNt ? entry + next : next;
        }
        return true;
    }

    // The info header's offset: in a single-entry file right after the entry whatever the
    // entry says, in FONT.NT counted from the entry, in FONT from the start of the file.
    std::uint64_t InfoOffset(std::uint64_t entry) const {
        if (layout_ == CodePageLayout::SingleEntry) {
            return kEntrySize;
        }
        const std::uint64_t offset =
            Word32(bytes_, static_cast<std::size_t>(entry) + kEntryInfoOffset);
        return layout_ == CodePageLayout::FontNt ? entry + offset : offset;
    }

    bool ReadEntry(std::uint64_t entry, CodePageFile& file) {
        if (!Fits(bytes_, entry, kEntrySize)) {
            return false;
        }
        const auto at = static_cast<std::size_t>(entry);
        if (Word16(bytes_, at + kEntryDeviceType) != kScreenDevice) {
            return true;
        }
        const std::uint64_t info = InfoOffset(entry);
        if (!Fits(bytes_, info, kInfoHeaderSize) ||
            !IsPlainFontVersion(Word16(bytes_, static_cast<std::size_t>(info)))) {
            return false;
        }
        const std::uint16_t fontCount = Word16(bytes_, static_cast<std::size_t>(info) + 2);
        CodePageFont shared;
        shared.codePage = Word16(bytes_, at + kEntryCodePage);
        shared.deviceName = DeviceName(bytes_, at);
        std::uint64_t font = info + kInfoHeaderSize;
        for (std::uint16_t i = 0; i < fontCount; ++i) {
            if (!ReadFont(font, shared, file)) {
                return false;
            }
        }
        return true;
    }

    // Reads the font at `font` and moves `font` past its glyphs.
    bool ReadFont(std::uint64_t& font, const CodePageFont& shared, CodePageFile& file) {
        if (!Fits(bytes_, font, kFontHeaderSize)) {
            return false;
        }
        const auto at = static_cast<std::size_t>(font);
        CodePageFont entry = shared;
        entry.height = bytes_[at];
        entry.width = bytes_[at + 1];
        entry.glyphCount = Word16(bytes_, at + 4);
        entry.glyphOffset = at + kFontHeaderSize;
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(entry.width) + 7) / 8;
        const std::uint64_t size = rowBytes * static_cast<std::uint64_t>(entry.height) *
                                   static_cast<std::uint64_t>(entry.glyphCount);
        if (entry.height == 0 || entry.width == 0 || !Fits(bytes_, entry.glyphOffset, size)) {
            return false;
        }
        file.fonts.push_back(std::move(entry));
        font = at + kFontHeaderSize + size;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    CodePageLayout layout_;
};

}  // namespace

bool LooksLikeCodePageFile(std::span<const std::uint8_t> bytes) {
    return FullFileLayout(bytes).has_value() || IsDrFont(bytes) || IsSingleEntry(bytes);
}

CodePageDecoded DecodeCodePageFile(std::span<const std::uint8_t> bytes) {
    if (IsDrFont(bytes)) {
        return {std::nullopt, CodePageError::Compressed};
    }
    if (const auto layout = FullFileLayout(bytes)) {
        return Decoder(bytes, *layout).Run();
    }
    if (IsSingleEntry(bytes)) {
        return Decoder(bytes, CodePageLayout::SingleEntry).Run();
    }
    return {std::nullopt, CodePageError::NotCodePageFile};
}

bool IsEditableCodePageFont(const CodePageFont& font) {
    return font.width == kEditableWidth && font.glyphCount == kEditableGlyphs &&
           font.height >= kMinEditableHeight && font.height <= kMaxEditableHeight;
}

std::vector<std::uint8_t> CodePageFontGlyphs(std::span<const std::uint8_t> bytes,
                                             const CodePageFont& font) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(font.glyphOffset);
    return {first, first + static_cast<std::ptrdiff_t>(font.glyphCount * font.height)};
}

std::vector<std::uint8_t> ReplaceCodePageFont(std::span<const std::uint8_t> bytes,
                                              const CodePageFont& font,
                                              std::span<const std::uint8_t> glyphs) {
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    const std::size_t size =
        std::min(glyphs.size(), static_cast<std::size_t>(font.glyphCount * font.height));
    std::copy_n(glyphs.begin(), size, out.begin() + static_cast<std::ptrdiff_t>(font.glyphOffset));
    return out;
}

std::vector<std::uint8_t> EncodeCodePageFile(std::uint16_t codePage, int height,
                                             std::span<const std::uint8_t> glyphs) {
    const std::size_t glyphBytes = static_cast<std::size_t>(kEditableGlyphs * height);
    std::vector<std::uint8_t> out;
    out.push_back(kFontId);
    out.insert(out.end(), kFontName.begin(), kFontName.end());
    out.insert(out.end(), 8, 0);
    Put16(out, 1);
    out.push_back(1);
    Put32(out, kFileHeaderSize);
    Put16(out, 1);

    const auto entry = static_cast<std::uint32_t>(out.size());
    Put16(out, kEntrySize);
    Put32(out, 0);
    Put16(out, kScreenDevice);
    const std::string device = "EGA     ";
    out.insert(out.end(), device.begin(), device.end());
    Put16(out, codePage);
    out.insert(out.end(), 6, 0);
    Put32(out, entry + static_cast<std::uint32_t>(kEntrySize));

    Put16(out, kPlainFontVersion);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(kFontHeaderSize + glyphBytes));
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(kEditableWidth);
    out.push_back(0);
    out.push_back(0);
    Put16(out, kEditableGlyphs);
    out.insert(out.end(), glyphs.begin(),
               glyphs.begin() + static_cast<std::ptrdiff_t>(std::min(glyphs.size(), glyphBytes)));
    out.resize(out.size() + glyphBytes - std::min(glyphs.size(), glyphBytes), 0);
    return out;
}

std::string CodePageFontLabel(const CodePageFont& font) {
    return std::to_string(font.codePage) + "  " + std::to_string(font.width) + "x" +
           std::to_string(font.height);
}

}  // namespace korvelin
