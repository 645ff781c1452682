#include "fontops/extract_view.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/file_names.h"
#include "panels/shift_keys.h"
#include "platform/toolkit/key_codes.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/buffered_file_stream.h"
#include "video/adapter_operations.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

// Dialog colours 2 and 4: the labels and lines, the values and the file name.
constexpr std::array<std::uint8_t, 2> kPalette = {2, 4};
constexpr std::uint8_t kLabelColor = 1;
constexpr std::uint8_t kValueColor = 2;

// Interface glyph 214: a thin horizontal line across the cell.
constexpr std::uint8_t kLineGlyph = 214;

constexpr int kNameRow = 0;
constexpr int kTopLineRow = 1;
constexpr int kFileSizeRow = 2;
constexpr int kOffsetRow = 3;
constexpr int kWindowSizeRow = 4;
constexpr int kBytesPerCharRow = 5;
constexpr int kBottomLineRow = 6;

// Each "~" ends the label: the value follows in the other colour.
constexpr std::string_view kFileSizeLabel = "Размеp файла~"_866;
constexpr std::string_view kOffsetLabel = "Смещение~"_866;
constexpr std::string_view kWindowSizeLabel = "Размеp буфеpа~"_866;
constexpr std::string_view kBytesPerCharLabel = "Байт на символ~"_866;

// The label (ending in "~") as wide as a value of `digits` digits leaves room for in `width`
// columns: whole, else its first word, else nothing. So a number of up to `width` digits (the
// size of any file, up to 20) is always shown whole.
std::string LabelBeside(std::string_view label, std::size_t digits, int width) {
    const auto fits = [&](std::string_view text) {
        return tk::HighlightedLength(text) + digits <= static_cast<std::size_t>(width);
    };
    if (fits(label)) {
        return std::string(label);
    }
    const std::string firstWord = std::string(label.substr(0, label.find(' '))) + "~";
    if (label.find(' ') != std::string_view::npos && fits(firstWord)) {
        return firstWord;
    }
    return "~";
}

// `value` in decimal, blanks in front up to `width` columns; a longer number stays whole.
std::string RightAligned(std::uint64_t value, int width) {
    const std::string digits = std::to_string(value);
    const auto padding =
        static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size())));
    return std::string(padding, ' ') + digits;
}

}  // namespace

ExtractView::ExtractView(tk::Rect bounds, pc::Machine& machine, dos::Dos& dos)
    : View(bounds), machine_(machine), dos_(dos) {
    SetOption(tk::ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | tk::kMouseWheelEvents);
}

ExtractView::~ExtractView() = default;

std::uint64_t ExtractView::FileSize() const {
    return stream_ != nullptr ? stream_->Size() : 0;
}

void ExtractView::Refill(ExtractionPlace wanted) {
    place_ = ClampedPlace(wanted, FileSize());
    candidate_.Clear();
    window_.fill(0);
    const auto bytesPerChar = static_cast<std::size_t>(place_.bytesPerChar);
    if (stream_ != nullptr) {
        // A window that runs past the end of the file takes what is left of it; a read that
        // fails leaves the bytes it did not deliver zero.
        const std::size_t windowBytes = kGlyphCount * bytesPerChar;
        const std::size_t count = static_cast<std::size_t>(
            std::min<std::uint64_t>(windowBytes, FileSize() - place_.offset));
        stream_->Seek(place_.offset);
        stream_->Read(std::span(window_).first(count));
    }
    for (std::size_t code = 0; code < kGlyphCount; ++code) {
        std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>(code * bytesPerChar),
                    bytesPerChar, candidate_[code].begin());
    }
    DrawView();
    SoftInstallFont(machine_, candidate_, kWorkingFontBank, 0, kGlyphCount);
}

void ExtractView::Draw() {
    tk::DrawBuffer nameRow;
    nameRow.FillCells(0, ' ', MapColor(kLabelColor), Width());
    const std::string shortName =
        FitToWidth(ShortFileName(dos_, name_), static_cast<std::size_t>(Width()));
    nameRow.PutText(Width() - static_cast<int>(shortName.size()), shortName, MapColor(kValueColor));
    WriteLine(0, kNameRow, Width(), 1, nameRow);

    DrawLine(kTopLineRow);
    DrawNumber(kFileSizeRow, kFileSizeLabel, FileSize());
    DrawNumber(kOffsetRow, kOffsetLabel, place_.offset);
    const auto bytesPerChar = static_cast<std::uint64_t>(place_.bytesPerChar);
    DrawNumber(kWindowSizeRow, kWindowSizeLabel, kGlyphCount * bytesPerChar);
    DrawNumber(kBytesPerCharRow, kBytesPerCharLabel, bytesPerChar);
    DrawLine(kBottomLineRow);
}

// The value takes the columns the label leaves free; a value wider than that (the size of a
// file of a gigabyte or more) makes the label give way.
void ExtractView::DrawNumber(int row, std::string_view label, std::uint64_t value) {
    const std::string shown = LabelBeside(label, std::to_string(value).size(), Width());
    const int freeColumns = Width() - static_cast<int>(tk::HighlightedLength(shown));
    tk::DrawBuffer line;
    line.PutHighlightedText(0, shown + RightAligned(value, freeColumns), MapColor(kLabelColor),
                            MapColor(kValueColor));
    WriteLine(0, row, Width(), 1, line);
}

void ExtractView::DrawLine(int row) {
    tk::DrawBuffer line;
    line.FillCells(0, kLineGlyph, MapColor(kLabelColor), Width());
    WriteLine(0, row, Width(), 1, line);
}

tk::Palette ExtractView::GetPalette() const {
    return kPalette;
}

// Each notch of the wheel moves the window a row, as Up and Down do.
bool ExtractView::HandleWheel(tk::Event& event) {
    ExtractionPlace place = place_;
    const std::uint16_t key = event.mouse.wheel < 0 ? tk::kKeyUp : tk::kKeyDown;
    for (int notch = 0; notch < std::abs(event.mouse.wheel); ++notch) {
        if (const std::optional<ExtractionPlace> moved =
                PlaceAfterKey(key, false, place, FileSize())) {
            place = *moved;
        }
    }
    Refill(place);
    event.Clear();
    return true;
}

bool ExtractView::HandleEvent(tk::Event& event) {
    View::HandleEvent(event);
    if (event.what == tk::EventKind::MouseWheel) {
        return HandleWheel(event);
    }
    if (event.what != tk::EventKind::KeyDown) {
        return false;
    }
    const bool shiftDown = IsShiftDown(machine_);
    const std::optional<ExtractionPlace> moved =
        PlaceAfterKey(event.keyCode, shiftDown, place_, FileSize());
    if (!moved) {
        return false;
    }
    Refill(*moved);
    return true;
}

std::size_t ExtractView::DataSize() const {
    return sizeof(ExtractRecord);
}

void ExtractView::GetData(tk::DataWriter& out) {
    out.Next(ExtractRecord{name_, &candidate_, static_cast<std::uint16_t>(place_.bytesPerChar)});
}

void ExtractView::SetData(tk::DataReader& in) {
    const ExtractRecord& record = in.Next<ExtractRecord>();
    name_ = record.name.substr(0, dos::kMaxLongPath);
    stream_ = std::make_unique<tk::BufferedFileStream>(dos_, name_);
    Refill({0, record.bytesPerChar});
}

}  // namespace korvelin
