#include "platform/web/web_front_end.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "platform/launch/run_program.h"
#include "platform/pc/low_memory.h"
#include "platform/screen/blink_clock.h"
#include "platform/screen/pointer_cell.h"
#include "platform/web/page_bridge.h"
#include "platform/web/web_keys.h"

namespace webfe {

namespace {

constexpr std::uint8_t kOpaque = 0xFF;

// The areas of the frame's red, green and blue copied into the picture as the canvas takes it.
void CopyAreas(const pc::RgbImage& frame, std::span<const screen::Rect> areas,
               std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4, kOpaque);
    for (const screen::Rect& area : areas) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * frame.width;
            for (int x = area.x; x < area.x + area.width; ++x) {
                const std::size_t dot = row + x;
                rgba[dot * 4] = frame.pixels[dot * 3];
                rgba[dot * 4 + 1] = frame.pixels[dot * 3 + 1];
                rgba[dot * 4 + 2] = frame.pixels[dot * 3 + 2];
            }
        }
    }
}

}  // namespace

int RunInPage(int argc, char** argv, const char* directory, const platform::ProgramEntry& entry) {
    WebFrontEnd frontEnd;
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    // A page always has a pointer; the driver's cursor shows once it moves over the canvas.
    machine.Mouse().Connect();
    // The page's files are all there is: Z: is C: too.
    dos::Dos dos(directory, std::vector<std::string>(argv + 1, argv + argc), std::cout, directory);
    frontEnd.AttachDos(&dos);
    const platform::ProgramEnd end = platform::RunProgram(entry, machine, dos);
    TellProgramEnded(end.exitCode);
    return end.exitCode;
}

WebFrontEnd::WebFrontEnd() : startedAt_(PageMilliseconds()) {
    TellProgramKeys(ProgramKeyCodes());
}

void WebFrontEnd::Idle(pc::Machine& machine) {
    Draw(machine.Vga());
    FeedPointer(machine);
    keyboard_.TakeTurn(
        machine, [this](screen::KeyEvent& event, bool wait) { return NextKeyEvent(event, wait); });
    FeedPointer(machine);
}

// The cells are those of the screen's mode now, as the BIOS keeps them; a button goes down only
// over the canvas, but comes up wherever it is let go, so that a drag off the canvas still ends.
void WebFrontEnd::FeedPointer(pc::Machine& machine) {
    pc::MouseDriver& mouse = machine.Mouse();
    while (const std::optional<PagePointer> pointer = TakePagePointer()) {
        if (pointer->kind == PagePointer::Kind::Wheel) {
            mouse.Scroll(pointer->lines);
            continue;
        }
        const std::uint8_t button = pointer->button == 0   ? pc::kLeftButton
                                    : pointer->button == 2 ? pc::kRightButton
                                                           : pc::kMiddleButton;
        if (pointer->kind == PagePointer::Kind::Up) {
            mouse.Release(button);
            continue;
        }
        const pc::BiosDataArea& bda = machine.Bda();
        const std::optional<screen::CellPosition> cell = screen::CellUnderPointer(
            {0, 0, pointer->width, pointer->height}, bda.Byte(pc::BiosDataArea::kColumns),
            bda.Byte(pc::BiosDataArea::kRowsMinusOne) + 1, pointer->x, pointer->y);
        if (!cell) {
            continue;
        }
        mouse.MoveToCell(cell->column, cell->row);
        if (pointer->kind == PagePointer::Kind::Down) {
            mouse.Press(button, pointer->clicks >= 2);
        }
    }
}

// The canvas shows what is drawn once the program waits; a notice drawn here is seen when the
// page next gets to paint.
void WebFrontEnd::Present(pc::Machine& machine) {
    Draw(machine.Vga());
}

// A long task looks between its steps for a key that stops it; the keys can only have reached
// the page when the program lets it run, and the progress it drew is seen then too.
void WebFrontEnd::Poll(pc::Machine& machine) {
    Draw(machine.Vga());
    YieldToPage();
    FeedPointer(machine);
    keyboard_.TakeTurn(
        machine, [this](screen::KeyEvent& event, bool) { return NextKeyEvent(event, false); });
}

void WebFrontEnd::DocumentChanged(std::string_view dosFileName, bool unsaved) {
    std::optional<std::filesystem::path> file;
    if (!dosFileName.empty() && dos_ != nullptr) {
        file = dos_->HostFileOf(dosFileName);
    }
    TellDocument(file ? file->string() : std::string(), unsaved);
}

double WebFrontEnd::Elapsed() const {
    return PageMilliseconds() - startedAt_;
}

void WebFrontEnd::Draw(const pc::VgaAdapter& vga) {
    const auto now = static_cast<std::uint64_t>(Elapsed());
    const std::vector<screen::Rect> changed = frame_.Update(vga, screen::BlinkPhaseAt(now));
    blinkTimer_.Follow(vga);
    if (changed.empty()) {
        return;
    }
    const pc::RgbImage& image = frame_.Image();
    CopyAreas(image, changed, rgba_);
    ShowPicture(rgba_, image.width, image.height, changed);
}

bool WebFrontEnd::NextKeyEvent(screen::KeyEvent& event, bool wait) {
    TakePageKeys();
    if (keys_.empty() && wait) {
        const std::optional<std::uint64_t> blink =
            blinkTimer_.WaitFrom(static_cast<std::uint64_t>(Elapsed()));
        WaitForPage(blink ? std::optional<int>(static_cast<int>(*blink)) : std::nullopt);
        TakePageKeys();
    }
    if (keys_.empty()) {
        return false;
    }
    event = std::move(keys_.front());
    keys_.pop_front();
    return true;
}

void WebFrontEnd::TakePageKeys() {
    while (const std::optional<PageKey> key = TakePageKey()) {
        for (screen::KeyEvent& event : KeyEventsOf(*key)) {
            keys_.push_back(std::move(event));
        }
    }
}

}  // namespace webfe
