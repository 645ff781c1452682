#include "fontops/extract_view.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/file_names.h"
#include "panels/shift_keys.h"
#include "platform/pc/cp866.h"
#include "platform/pc/machine.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/program.h"
#include "ui/commands.h"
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

// Above this size the scan shows how far it got after each step.
constexpr std::uint64_t kProgressFromBytes = std::uint64_t{4} << 20;
// A candidate is final once the scan has read a font's length past it.
constexpr std::uint64_t kFontReach = kGlyphCount * kLargestCell;

constexpr std::string_view kUnpackedText = "распакован из gzip"_866;
constexpr std::string_view kScanningText = "Поиск: "_866;
constexpr std::string_view kOfText = " из "_866;
constexpr std::string_view kFoundText = "Найдено: "_866;
constexpr std::string_view kNothingFoundText = "Шрифтов не найдено"_866;
constexpr std::string_view kStoppedText = "Поиск прерван"_866;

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

// The score with two decimals, as "0.97".
std::string ScoreText(double score) {
    const int hundredths = static_cast<int>(score * 100 + 0.5);
    const std::string digits = std::to_string(100 + hundredths % 100);
    return std::to_string(hundredths / 100) + "." + digits.substr(1);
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
    return source_ != nullptr ? source_->Size() : 0;
}

void ExtractView::Refill(ExtractionPlace wanted) {
    place_ = ClampedPlace(wanted, FileSize());
    window_.fill(0);
    const std::size_t windowBytes = kGlyphCount * static_cast<std::size_t>(place_.bytesPerChar);
    if (source_ != nullptr) {
        // A window that runs past the end of the file takes what is left of it; a read that
        // fails leaves the bytes it did not deliver zero.
        source_->Read(place_.offset, std::span(window_).first(windowBytes));
    }
    candidate_ = GlyphsFromCells(std::span(window_).first(windowBytes), place_.bytesPerChar,
                                 place_.Rows(), layout_);
    DrawView();
    SoftInstallFont(machine_, candidate_, kWorkingFontBank, 0, kGlyphCount);
}

std::optional<std::size_t> ExtractView::JumpTarget(bool forward) const {
    return forward ? scan_->NextAfter(place_.offset) : scan_->LastBefore(place_.offset);
}

// Where the scan has not read yet a font may still lie: after the offset for a jump on, within a
// font's length past it for a jump back.
bool ExtractView::JumpDecided(bool forward) const {
    return scan_->Done() ||
           (forward ? JumpTarget(true).has_value() : scan_->ReadTo() > place_.offset + kFontReach);
}

void ExtractView::Jump(bool forward) {
    if (scan_ == nullptr) {
        return;
    }
    if (!JumpDecided(forward)) {
        if (scanning_) {
            pendingJump_ = forward;
            return;
        }
        ScanUntil([&] { return JumpDecided(forward); });
    }
    if (const std::optional<std::size_t> target = JumpTarget(forward)) {
        const FontCandidate& candidate = scan_->Candidates()[*target];
        layout_ = LayoutOf(candidate.layout);
        Refill({candidate.offset, candidate.bytesPerChar});
    }
}

template <typename Wanted>
void ExtractView::ScanUntil(Wanted wanted) {
    scanning_ = true;

    bool goOn = true;
    while (goOn && !scan_->Done() && !wanted()) {
        scan_->Step();
        if (scan_->Done()) {
            break;
        }
        if (FileSize() > kProgressFromBytes) {
            ShowProgress();
        }
        // Between steps the keys that arrived meanwhile are taken.
        machine_.Poll();
        goOn = TakeKeysDuringScan();
        RunPendingJump();
    }
    scanning_ = false;
    RunPendingJump();
    DrawView();
}

void ExtractView::RunPendingJump() {
    if (!pendingJump_ || !JumpDecided(*pendingJump_)) {
        return;
    }
    const bool forward = *pendingJump_;
    pendingJump_.reset();
    const bool wasScanning = std::exchange(scanning_, false);
    Jump(forward);
    scanning_ = wasScanning;
}

bool ExtractView::TakeKeysDuringScan() {
    while (const std::optional<std::uint16_t> key = machine_.Keys().TakeKey()) {
        if (*key == tk::kKeyEsc) {
            scan_->Stop();
        } else if (!ActOnKey(*key)) {
            PutEvent(tk::Event::KeyDown(*key));
            return false;
        }
    }
    return true;
}

// The whole dialog, which the scan that starts with it may precede on the screen.
void ExtractView::ShowProgress() {
    if (Owner() != nullptr) {
        Owner()->DrawView();
    }
    machine_.Present();
}

std::string ExtractView::ScanText() const {
    if (scan_ == nullptr) {
        return {};
    }
    const std::vector<FontCandidate>& found = scan_->Candidates();
    if (scanning_ && !scan_->Done()) {
        return std::string(kScanningText) + std::to_string(scan_->Percent()) + "%";
    }
    if (const std::optional<std::size_t> at = scan_->At(place_.offset, place_.bytesPerChar)) {
        const FontCandidate& candidate = found[*at];
        std::string text = std::to_string(*at + 1) + std::string(kOfText) +
                           std::to_string(found.size()) + ", " + ScoreText(candidate.score);
        if (candidate.glyphs != kGlyphCount) {
            text += " (" + std::to_string(candidate.glyphs) + ")";
        }
        return text;
    }
    if (found.empty()) {
        return scan_->Stopped() ? std::string(kStoppedText)
               : scan_->Done()  ? std::string(kNothingFoundText)
                                : std::string();
    }
    return std::string(kFoundText) + std::to_string(found.size());
}

void ExtractView::Draw() {
    // The first time the window reaches the screen the dialog is running: the scan starts then,
    // from the dialog's event loop.
    const tk::View* root = this;
    while (root->Owner() != nullptr) {
        root = root->Owner();
    }
    if (scanToStart_ && root->GetState(tk::ViewState::Exposed)) {
        scanToStart_ = false;
        PutEvent(tk::Event::Command(CmdScanFile));
    }
    tk::DrawBuffer nameRow;
    nameRow.FillCells(0, ' ', MapColor(kLabelColor), Width());
    const std::string shortName =
        FitToWidth(ShortFileName(dos_, name_), static_cast<std::size_t>(Width()));
    nameRow.PutText(Width() - static_cast<int>(shortName.size()), shortName, MapColor(kValueColor));
    WriteLine(0, kNameRow, Width(), 1, nameRow);

    DrawLine(kTopLineRow, source_ != nullptr && source_->Unpacked() ? kUnpackedText : "");
    DrawNumber(kFileSizeRow, kFileSizeLabel, FileSize());
    DrawNumber(kOffsetRow, kOffsetLabel, place_.offset);
    const auto bytesPerChar = static_cast<std::uint64_t>(place_.bytesPerChar);
    DrawNumber(kWindowSizeRow, kWindowSizeLabel, kGlyphCount * bytesPerChar);
    DrawNumber(kBytesPerCharRow, kBytesPerCharLabel, bytesPerChar);
    DrawLine(kBottomLineRow, ScanText());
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

void ExtractView::DrawLine(int row, std::string_view text) {
    tk::DrawBuffer line;
    line.FillCells(0, kLineGlyph, MapColor(kLabelColor), Width());
    if (!text.empty()) {
        const std::string shown =
            " " + std::string(text.substr(0, static_cast<std::size_t>(Width() - 2))) + " ";
        line.PutText((Width() - static_cast<int>(shown.size())) / 2, shown, MapColor(kValueColor));
    }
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

bool ExtractView::ActOnKey(std::uint16_t keyCode) {
    switch (keyCode) {
        case tk::kKeyCtrlRight:
            Jump(true);
            return true;
        case tk::kKeyCtrlLeft:
            Jump(false);
            return true;
        case tk::kKeyAltH:
            layout_.mirrored = !layout_.mirrored;
            Refill(place_);
            return true;
        case tk::kKeyAltI:
            layout_.inverted = !layout_.inverted;
            Refill(place_);
            return true;
        default:
            break;
    }
    const bool shiftDown = IsShiftDown(machine_);
    const std::optional<ExtractionPlace> moved =
        PlaceAfterKey(keyCode, shiftDown, place_, FileSize());
    if (!moved) {
        return false;
    }
    Refill(*moved);
    return true;
}

bool ExtractView::HandleEvent(tk::Event& event) {
    View::HandleEvent(event);
    if (event.IsCommand(CmdScanFile)) {
        event.Clear();
        ScanUntil([] { return false; });
        return true;
    }
    if (event.what == tk::EventKind::MouseWheel) {
        return HandleWheel(event);
    }
    if (event.what != tk::EventKind::KeyDown) {
        return false;
    }
    return ActOnKey(event.keyCode);
}

std::size_t ExtractView::DataSize() const {
    return sizeof(ExtractRecord);
}

void ExtractView::GetData(tk::DataWriter& out) {
    out.Next(ExtractRecord{name_, &candidate_, static_cast<std::uint16_t>(place_.bytesPerChar),
                           static_cast<std::uint16_t>(place_.Rows())});
}

void ExtractView::SetData(tk::DataReader& in) {
    const ExtractRecord& record = in.Next<ExtractRecord>();
    name_ = record.name.substr(0, dos::kMaxLongPath);
    source_ = ExtractionSource::Open(dos_, name_);
    layout_ = {};
    Refill({0, record.bytesPerChar});
    scan_ = std::make_unique<ExtractionScan>(*source_);
    scanToStart_ = true;
}

}  // namespace korvelin
