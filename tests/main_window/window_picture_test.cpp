// The window's picture through a whole editing session: the program runs in-process on the
// emulated PC, and at each of its waits for input the window's frame and painter bring the
// window's pixels up to date as the window does, by what changed alone. After every key those
// pixels must be the ones a window painting the whole screen afresh would show.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_main.h"
#include "platform/dos/dos.h"
#include "platform/pc/bios_keys.h"
#include "platform/pc/machine.h"
#include "platform/screen/blink_clock.h"
#include "platform/screen/blink_timer.h"
#include "platform/screen/screen_frame.h"
#include "platform/sdl/picture_painter.h"
#include "support/drive_session.h"
#include "support/temp_dir.h"

namespace {

// The window's start size on a 1280 x 1024 screen: the picture scales by a factor that is not
// whole, so that seams between dots blend and an area painted alone must match its neighbours.
constexpr screen::Size kWindow{1067, 800};

struct Key {
    std::string name;
    std::uint16_t code;
};

Key Pressed(std::string name, pc::Key key, pc::Modifiers modifiers = {}) {
    return {std::move(name), pc::BiosKeyCode(key, modifiers).value()};
}

Key Typed(char character, pc::Key key) {
    return {std::string(1, character), pc::TypedKeyCode(key, static_cast<std::uint8_t>(character))};
}

Key Alt(std::string name, pc::Key key) {
    return Pressed(std::move(name), key, {.alt = true});
}

// The window's pixels as painting brings them up to date, one look at the adapter at a time.
class WindowPixels {
  public:
    void Show(const pc::VgaAdapter& vga, pc::BlinkPhase phase) {
        const std::vector<screen::Rect> changed = frame_.Update(vga, phase);
        painter_.Paint(frame_.Image(), changed, {pixels_, kWindow.width, kWindow});
    }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

  private:
    screen::ScreenFrame frame_;
    sdlfe::PicturePainter painter_;
    std::vector<std::uint32_t> pixels_ =
        std::vector<std::uint32_t>(static_cast<std::size_t>(kWindow.width) * kWindow.height);
};

// Plays the keys one at each wait for input, checking the picture before each; the blink phase
// moves as time would, 100 ms a key, so that blinking mixes with the changes.
class CheckingFrontEnd : public pc::FrontEnd {
  public:
    explicit CheckingFrontEnd(std::deque<Key> keys) : keys_(std::move(keys)) {}

    void Idle(pc::Machine& machine) override {
        const pc::BlinkPhase phase = screen::BlinkPhaseAt(100 * step_++);
        window_.Show(machine.Vga(), phase);
        WindowPixels afresh;
        afresh.Show(machine.Vga(), phase);
        if (window_.Pixels() != afresh.Pixels()) {
            mismatches_.push_back(last_);
        }
        timer_.Follow(machine.Vga());
        timerRunning_.emplace_back(last_, timer_.Running());
        if (keys_.empty()) {
            throw pc::Halt{};
        }
        last_ = keys_.front().name;
        machine.Keys().Push(keys_.front().code);
        keys_.pop_front();
    }

    // The keys after which the picture differed from a fresh one.
    const std::vector<std::string>& Mismatches() const { return mismatches_; }
    // After each key, whether the blink timer ran.
    const std::vector<std::pair<std::string, bool>>& TimerRunning() const { return timerRunning_; }

  private:
    std::deque<Key> keys_;
    std::uint64_t step_ = 0;
    std::string last_ = "start";
    WindowPixels window_;
    screen::BlinkTimer timer_;
    std::vector<std::string> mismatches_;
    std::vector<std::pair<std::string, bool>> timerRunning_;
};

void RunProgram(CheckingFrontEnd& frontEnd, const testsupport::TempDir& dir) {
    pc::Machine machine;
    machine.AttachFrontEnd(&frontEnd);
    std::ostringstream output;
    dos::Dos dos(dir.Path(), {}, output);
    try {
        korvelin::ProgramMain(machine, dos);
        ADD_FAILURE() << "the program ended before its keys did";
    } catch (const pc::Halt&) {
    }
    machine.AttachFrontEnd(nullptr);
}

TEST(WindowPicture, AfterEveryKeyEqualsAFreshPaintOfTheWholeScreen) {
    using pc::Key;
    testsupport::TempDir dir;
    dir.WriteFile("TEST.FNT", testsupport::DistinctFont(14));
    const std::deque<::Key> keys = {
        // moves in the table, a block drawn with Shift and the glyph editor's marker
        Pressed("Right", Key::Right),
        Pressed("Down", Key::Down),
        Pressed("End", Key::End),
        Pressed("Ctrl+PgDn", Key::PgDn, {.ctrl = true}),
        Pressed("Home", Key::Home),
        Pressed("Enter", Key::Enter),
        Pressed("Right", Key::Right),
        Pressed("Down", Key::Down),
        // edits: the glyph in every cell that shows it, the table and the sample text
        Pressed("Space", Key::Space),
        Alt("Alt+I", Key::I),
        Alt("Alt+R", Key::R),
        Alt("Alt+Z", Key::Z),
        Pressed("Del", Key::Del),
        Typed('a', Key::A),
        // the sample text with its cursor, typing and moving
        Alt("Alt+3", Key::Digit3),
        Typed('x', Key::X),
        Typed('y', Key::Y),
        Pressed("Left", Key::Left),
        Pressed("Backspace", Key::Backspace),
        Pressed("Down", Key::Down),
        Pressed("Enter", Key::Enter),
        // a height change through its dialog
        Alt("Alt+1", Key::Digit1),
        Pressed("F4", Key::F4),
        Pressed("Up", Key::Up),
        Pressed("Up", Key::Up),
        Pressed("Enter", Key::Enter),
        // a dialog opening and closing
        Pressed("F1", Key::F1),
        Pressed("Esc", Key::Esc),
        // a font loaded through the file dialog
        Pressed("F3", Key::F3),
        Pressed("Esc", Key::Esc),
        Pressed("F3", Key::F3),
        Typed('T', Key::T),
        Typed('E', Key::E),
        Typed('S', Key::S),
        Typed('T', Key::T),
        Typed('.', Key::Period),
        Typed('F', Key::F),
        Typed('N', Key::N),
        Typed('T', Key::T),
        Pressed("Enter", Key::Enter),
        Pressed("Enter", Key::Enter),
        Pressed("Right", Key::Right),
        Pressed("Tab", Key::Tab),
        Pressed("Tab", Key::Tab),
    };
    CheckingFrontEnd frontEnd(keys);
    RunProgram(frontEnd, dir);
    EXPECT_EQ(frontEnd.Mismatches(), std::vector<std::string>{});
    EXPECT_EQ(frontEnd.TimerRunning().size(), keys.size() + 1);
}

// The editor shows no cursor in the table and the glyph editor, and blinks nothing (it switches
// blinking off): the window sleeps there. The sample text's cursor runs the timer.
TEST(WindowPicture, TheBlinkTimerRunsOnlyWhileTheSampleTextsCursorShows) {
    using pc::Key;
    testsupport::TempDir dir;
    CheckingFrontEnd frontEnd({
        Pressed("Right", Key::Right),
        Alt("Alt+2", Key::Digit2),
        Pressed("Space", Key::Space),
        Alt("Alt+3", Key::Digit3),
        Typed('x', Key::X),
        Alt("Alt+1", Key::Digit1),
    });
    RunProgram(frontEnd, dir);
    EXPECT_EQ(frontEnd.TimerRunning(), (std::vector<std::pair<std::string, bool>>{
                                           {"start", false},
                                           {"Right", false},
                                           {"Alt+2", false},
                                           {"Space", false},
                                           {"Alt+3", true},
                                           {"x", true},
                                           {"Alt+1", false},
                                       }));
}

}  // namespace
