// What the readers and writers of font files give back: a value, or the reason there is none,
// with the DOS error code when the file itself could not be read or written.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/dos/result.h"

namespace korvelin {

enum class FontErrorKind : std::uint8_t {
    // The file could not be opened, read or written; the DOS error code says why.
    FileError,
    // The file, or what its gzip data unpacks to, is larger than any font.
    TooLarge,
    // Neither the signature of a format nor a raw font's size.
    NotAFont,
    // A file of a known format that is cut short or damaged.
    Damaged,
    // A well-formed font that this program does not take: its glyphs' width, height or count.
    Unsupported,
    // A code-page file in one of the compressed forms, whose glyphs are not stored one per slot.
    Compressed,
};

struct FontError {
    FontErrorKind kind = FontErrorKind::Damaged;
    // One line for the user, in English, without the file's name: what the converter prints.
    std::string message;
    // Of a FileError: the code the DOS call returned.
    dos::Error dosError = dos::Error::GeneralFailure;
};

template <class T>
class [[nodiscard]] FontResult {
  public:
    FontResult(T value) : state_(std::move(value)) {}
    FontResult(FontError error) : state_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }
    T& operator*() & { return std::get<T>(state_); }
    const T& operator*() const& { return std::get<T>(state_); }
    T&& operator*() && { return std::get<T>(std::move(state_)); }
    T* operator->() { return &std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    const FontError& Error() const { return std::get<FontError>(state_); }

  private:
    std::variant<T, FontError> state_;
};

// What an operation without a value of its own gives back when it succeeded.
struct FontDone {};
using FontStatus = FontResult<FontDone>;

}  // namespace korvelin
