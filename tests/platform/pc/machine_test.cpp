/*
 * Runs the emulated PC from the outside: its start state, video calls, keyboard and the link to a
 * front-end. A Machine starts from a StartState, and the answers of its video services must agree
 * with the CRTC and the BIOS data area. WaitForKey takes queued keys first and otherwise lets the
 * attached front-end idle until a key arrives or pc::Halt is thrown. TypingFrontEnd stands in for
 * the host and records what it is asked to do.
 */
#include "platform/pc/machine.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// The height and rows are the expected answers. The start state is written rows first, then mode,
// so {28, 3} is 28 rows in mode 3.
struct StartCase {
    pc::StartState start;
    int height;
    int rows;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) {
    // The int{} conversion prints the mode as a number even where it is held in a character type.
    return out << "mode " << int{c.start.mode} << " rows " << c.start.rows;
}

class MachineStart : public testing::TestWithParam<StartCase> {};

// What the screen-mode layer asks at start: the mode (0Fh) and the rows and height (1130h).
TEST_P(MachineStart, AnswersAsTheBiosSetThatMode) {
    const StartCase& c = GetParam();
    pc::Machine machine(c.start);
    const auto mode = machine.Video().GetMode();
    const auto font = machine.Video().GetFontInformation();
    EXPECT_EQ(mode.mode, c.start.mode) << c;
    EXPECT_EQ(mode.columns, 80) << c;
    EXPECT_EQ(font.characterHeight, c.height) << c;
    EXPECT_EQ(font.rowsMinusOne, c.rows - 1) << c;
    EXPECT_EQ(machine.Vga().crtc.Rows(), c.rows) << c;
    // Bits 4 and 5 of the equipment word give the initial video mode: 30h for monochrome, which is
    // mode 7, and 20h for 80-column colour.
    const std::uint8_t videoBits = machine.Bda().Equipment() & 0x30;
    EXPECT_EQ(videoBits, c.start.mode == 7 ? 0x30 : 0x20) << c;
}

// The number of rows follows from the font height: 400 lines hold 28 rows of 14 or 33 rows of 12,
// with a few lines left over, and 50 rows of 8.
INSTANTIATE_TEST_SUITE_P(States, MachineStart,
                         testing::Values(StartCase{{25, 3}, 16, 25}, StartCase{{28, 3}, 14, 28},
                                         StartCase{{33, 3}, 12, 33}, StartCase{{43, 3}, 8, 43},
                                         StartCase{{50, 3}, 8, 50}, StartCase{{25, 7}, 14, 25},
                                         StartCase{{25, 2}, 16, 25}, StartCase{{50, 2}, 8, 50}));

TEST(Machine, TallerScreensGiveBackTwentyFiveRowsOnModeThree) {
    for (int rows : {28, 33, 43, 50}) {
        pc::Machine machine(pc::StartState{rows, 3});
        // Setting the mode again loads its standard 16-line font, so the rows of the start state
        // do not survive it.
        machine.Video().SetMode(3);
        EXPECT_EQ(machine.Video().GetFontInformation().rowsMinusOne, 24) << rows;
        EXPECT_EQ(machine.Video().GetFontInformation().characterHeight, 16) << rows;
    }
}

// A front-end that types one key each time the program idles, and counts the idles.
class TypingFrontEnd : public pc::FrontEnd {
  public:
    explicit TypingFrontEnd(std::deque<std::uint16_t> keys) : keys_(std::move(keys)) {}
    void Idle(pc::Machine& machine) override {
        // Counted before the throw, so the idle that ends the program is in the total too.
        ++idles;
        if (keys_.empty()) {
            // With no key left to type, a waiting program would idle for ever; the exception ends
            // the wait.
            throw pc::Halt{};
        }
        machine.Keys().Push(keys_.front());
        keys_.pop_front();
    }
    // The opposite of what a machine without a front-end answers, so a test can tell who was
    // asked.
    bool AdapterOutlivesProgram() const override { return false; }
    bool InstallHostConsoleFont(std::span<const std::uint8_t> slots) override {
        // The bytes are copied because the span only points at the caller's buffer.
        installed.assign(slots.begin(), slots.end());
        return true;
    }
    void Present(pc::Machine& machine) override {
        presented.push_back(machine.Vga().text.At(0, 0).character);
    }

    int idles = 0;
    std::vector<std::uint8_t> installed;
    std::vector<std::uint8_t> presented;  // the top left character at each present

  private:
    std::deque<std::uint16_t> keys_;
};

TEST(Machine, WaitForKeyIdlesUntilAKeyArrives) {
    pc::Machine machine;
    TypingFrontEnd frontEnd({0x1C0D, 0x011B});
    machine.AttachFrontEnd(&frontEnd);
    // This key is already queued, so the first wait returns it with no idle pass; the next two
    // waits cost one idle each.
    machine.Keys().Push(0x3B00);

    EXPECT_EQ(machine.WaitForKey(), 0x3B00);
    EXPECT_EQ(frontEnd.idles, 0);
    EXPECT_EQ(machine.WaitForKey(), 0x1C0D);
    EXPECT_EQ(machine.WaitForKey(), 0x011B);
    EXPECT_EQ(frontEnd.idles, 2);
    EXPECT_THROW(machine.WaitForKey(), pc::Halt);
}

TEST(Machine, WaitForKeyWithoutFrontEndStopsInsteadOfHanging) {
    pc::Machine machine;
    EXPECT_THROW(machine.WaitForKey(), pc::Halt);
}

// A busy program shows its screen as it stands, without looking for input.
TEST(Machine, PresentShowsTheScreenWithoutAnIdlePass) {
    pc::Machine machine;
    // With no front-end attached this call must simply return.
    machine.Present();

    // The key is bait: if Present ran an idle pass, it would land in the keyboard and HasKey would
    // be true.
    TypingFrontEnd frontEnd({'x'});
    machine.AttachFrontEnd(&frontEnd);
    machine.Vga().text.PutCharacter(0, 0, 'B');
    machine.Present();
    machine.Vga().text.PutCharacter(0, 0, 'C');
    machine.Present();
    EXPECT_EQ(frontEnd.presented, (std::vector<std::uint8_t>{'B', 'C'}));
    EXPECT_EQ(frontEnd.idles, 0);
    EXPECT_FALSE(machine.Keys().HasKey());
}

TEST(Machine, HostQuestionsGoToTheFrontEnd) {
    pc::Machine machine;
    const std::vector<std::uint8_t> slots(256 * 32, 0x3C);
    EXPECT_TRUE(machine.AdapterOutlivesProgram());
    EXPECT_FALSE(machine.InstallHostConsoleFont(slots));

    TypingFrontEnd frontEnd({});
    machine.AttachFrontEnd(&frontEnd);
    EXPECT_FALSE(machine.AdapterOutlivesProgram());
    EXPECT_TRUE(machine.InstallHostConsoleFont(slots));
    EXPECT_EQ(frontEnd.installed, slots);
}

TEST(Keyboard, KeysComeOutInOrderAndShiftFlagsLiveInTheDataArea) {
    pc::Machine machine;
    pc::Keyboard& keys = machine.Keys();
    EXPECT_FALSE(keys.TakeKey().has_value());
    keys.Push(0x1E61);
    keys.Push(0x4E2B);
    EXPECT_EQ(keys.TakeKey(), 0x1E61);
    EXPECT_EQ(keys.TakeKey(), 0x4E2B);
    EXPECT_FALSE(keys.HasKey());

    // Left Shift is 02h and Ctrl is 04h, together 06h. Address 417h is the BIOS data area's shift
    // flag byte at 0040:0017, so a program that reads memory directly sees the same flags.
    keys.SetShiftFlags(pc::BiosDataArea::kLeftShift | pc::BiosDataArea::kCtrl);
    EXPECT_EQ(machine.Memory().Read(0x417), 0x06);
    EXPECT_EQ(keys.ShiftFlags(), 0x06);
}

}  // namespace
