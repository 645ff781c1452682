// A font in memory: 256 glyph slots of 32 bytes, laid out as one bank of the character generator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/pc/character_generator.h"

namespace korvelin {

// The image is laid out exactly as a bank of the adapter's character generator.
inline constexpr int kGlyphCount = pc::kSlotsPerBank;
inline constexpr int kSlotBytes = pc::kSlotBytes;
inline constexpr int kFontBytes = kGlyphCount * kSlotBytes;

// Scan lines in use, kMinCharHeight..kMaxCharHeight. The image does not store it: whoever shows
// or edits the font holds it and passes it to every operation.
using CharHeight = int;
inline constexpr CharHeight kMinCharHeight = 4;
inline constexpr CharHeight kMaxCharHeight = 16;

// Byte r is scan line r from the top; bit 7 is the leftmost pixel, a set bit is foreground.
// Rows past the height in use are kept zero by loading and resizing.
using GlyphSlot = std::array<std::uint8_t, kSlotBytes>;

struct FontImage {
    std::array<GlyphSlot, kGlyphCount> slots{};

    GlyphSlot& operator[](std::size_t code) { return slots[code]; }
    const GlyphSlot& operator[](std::size_t code) const { return slots[code]; }

    // The 8192 bytes in character-code order, slot k at byte 32 * k: the form in which a font
    // moves to and from the adapter.
    std::span<std::uint8_t, kFontBytes> Bytes();
    std::span<const std::uint8_t, kFontBytes> Bytes() const;

    void Clear() { slots = {}; }

    friend bool operator==(const FontImage&, const FontImage&) = default;
};

static_assert(sizeof(FontImage) == kFontBytes, "a font image is one bank, without padding");

}  // namespace korvelin
