/*
 * Checks how script text is turned into a list of steps, each of which carries the shift flags
 * and, where something is delivered, a key code, a mouse action or a host command. One
 * parameterized suite compares whole step lists, another the place, token and reason of an error.
 * Small builder functions make the expected steps, and the PrintTo overloads let a failed
 * comparison be read. Scripts appended to the same KeyScript continue one another: held Shift keys
 * carry over, while a script with an error adds no steps.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace headless {

// Must stay outside the unnamed namespace: GoogleTest finds it by argument-dependent lookup in the
// namespace of ScriptStep, and that lookup does not look into an unnamed namespace nested there.
void PrintTo(const ScriptStep& step, std::ostream* os) {
    // With two-digit flags and a four-digit code the text is at most 16 characters, as in {flags
    // FF, FFFF}.
    char text[32];
    if (step.code) {
        std::snprintf(text, sizeof text, "{flags %X, %04X}", step.shiftFlags, *step.code);
    } else {
        // A step without a code may still be a mouse action or a command, which is added below, or
        // just a change of the Shift keys.
        std::snprintf(text, sizeof text, "{flags %X}", step.shiftFlags);
    }
    *os << text;
    if (step.mouse) {
        *os << " mouse {action " << static_cast<int>(step.mouse->action) << ", cell "
            << step.mouse->column << "," << step.mouse->row << ", button "
            << static_cast<int>(step.mouse->button) << ", lines " << step.mouse->lines
            << (step.mouse->doubleClick ? ", double" : "") << "}";
    }
    if (!step.hostCommand.empty()) {
        *os << " run {" << step.hostCommand << "}";
    }
}

namespace {

// The values are the low bits of the BIOS keyboard flag byte and combine by OR: left Shift with
// Ctrl is 0x06.
constexpr std::uint8_t kRight = 0x01;
constexpr std::uint8_t kLeft = 0x02;
constexpr std::uint8_t kCtrl = 0x04;
constexpr std::uint8_t kAlt = 0x08;

// The code has the scan code in its high byte and the character in its low byte: 0x1E41 is a
// capital A from the key with scan code 0x1E.
ScriptStep Key(std::uint16_t code, std::uint8_t flags = 0) {
    return {flags, code, std::nullopt};
}
// A step that only changes which Shift keys are held; no key arrives with it.
ScriptStep Flags(std::uint8_t flags) {
    return {flags, std::nullopt, std::nullopt};
}
// The button comes before the flags here, unlike in Key, where the flags follow the code directly.
// The wheel lines are left at 0.
ScriptStep Mouse(MouseStep::Action action, int column, int row, std::uint8_t button = 0,
                 std::uint8_t flags = 0, bool doubleClick = false) {
    return {flags, std::nullopt, MouseStep{action, column, row, button, 0, doubleClick}};
}
// Only the line count matters for the wheel; cell, button and flags are expected to be 0. The sign
// gives the direction.
ScriptStep WheelBy(int lines) {
    return {0, std::nullopt, MouseStep{MouseStep::Action::Wheel, 0, 0, 0, lines, false}};
}
constexpr auto kMove = MouseStep::Action::Move;
constexpr auto kPress = MouseStep::Action::Press;
constexpr auto kRelease = MouseStep::Action::Release;
constexpr std::uint8_t kLeftButton = 0x01;
constexpr std::uint8_t kRightButton = 0x02;

struct StepsCase {
    std::string script;
    std::vector<ScriptStep> steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << "script: " << c.script;
}

class KeyScriptSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(KeyScriptSteps, GivesTheDeliveries) {
    KeyScript script;
    const std::optional<ScriptError> error = script.Append(GetParam().script, "test");
    // The message is built only if the assertion fails, and then error does hold a value.
    ASSERT_FALSE(error.has_value()) << error->Message();
    // Compares the entire list, so a missing, extra or reordered step fails as well as a wrong
    // code.
    EXPECT_EQ(script.Steps(), GetParam().steps);
}

// Key names are read without regard to case. Keys that type nothing have a low byte of 0, as F1
// with 0x3B00. Gray+ and + type the same character 0x2B but keep apart by scan code, 0x4E against
// 0x0D. A lone + or - is a key, although the same signs in front of shift press or release it.
INSTANTIATE_TEST_SUITE_P(
    KeyNames, KeyScriptSteps,
    testing::Values(
        StepsCase{"Esc Enter Tab Backspace Space",
                  {Key(0x011B), Key(0x1C0D), Key(0x0F09), Key(0x0E08), Key(0x3920)}},
        StepsCase{"Ins Del Home End PgUp PgDn",
                  {Key(0x5200), Key(0x5300), Key(0x4700), Key(0x4F00), Key(0x4900), Key(0x5100)}},
        StepsCase{"Up Down Left Right", {Key(0x4800), Key(0x5000), Key(0x4B00), Key(0x4D00)}},
        StepsCase{"F1 F10 F11 F12", {Key(0x3B00), Key(0x4400), Key(0x8500), Key(0x8600)}},
        StepsCase{"Gray+ Gray- Gray*", {Key(0x4E2B), Key(0x4A2D), Key(0x372A)}},
        StepsCase{"esc ENTER pgup gray+", {Key(0x011B), Key(0x1C0D), Key(0x4900), Key(0x4E2B)}},
        // A letter names its key, so it types the small letter; a mark that the US layout types
        // with Shift comes with its shifted code.
        StepsCase{"x X 7 = - ! + ; [",
                  {Key(0x2D78), Key(0x2D78), Key(0x0837), Key(0x0D3D), Key(0x0C2D), Key(0x0221),
                   Key(0x0D2B), Key(0x273B), Key(0x1A5B)}}));

// Every press and every release of a button is a delivery of its own; a Shift prefix holds the
// left Shift key around them as it does around a key.
INSTANTIATE_TEST_SUITE_P(
    Mouse, KeyScriptSteps,
    testing::Values(
        StepsCase{"Click(4,9)",
                  {Mouse(kPress, 4, 9, kLeftButton), Mouse(kRelease, 4, 9, kLeftButton)}},
        StepsCase{"RightClick(0,0)",
                  {Mouse(kPress, 0, 0, kRightButton), Mouse(kRelease, 0, 0, kRightButton)}},
        StepsCase{
            "doubleclick(79,24)",
            {Mouse(kPress, 79, 24, kLeftButton), Mouse(kRelease, 79, 24, kLeftButton),
             Mouse(kPress, 79, 24, kLeftButton, 0, true), Mouse(kRelease, 79, 24, kLeftButton)}},
        StepsCase{"Press(1,2) Move(3,2) Release(5,2)",
                  {Mouse(kPress, 1, 2, kLeftButton), Mouse(kMove, 3, 2),
                   Mouse(kRelease, 5, 2, kLeftButton)}},
        StepsCase{"RightPress(1,2) Move(3,2) RightRelease(5,2)",
                  {Mouse(kPress, 1, 2, kRightButton), Mouse(kMove, 3, 2),
                   Mouse(kRelease, 5, 2, kRightButton)}},
        StepsCase{"Wheel(-3) Wheel(2)", {WheelBy(-3), WheelBy(2)}},
        StepsCase{"Shift+Click(4,9)",
                  {Flags(kLeft), Mouse(kPress, 4, 9, kLeftButton, kLeft),
                   Mouse(kRelease, 4, 9, kLeftButton, kLeft), Flags(0)}},
        StepsCase{"+Shift Click(4,9) -Shift",
                  {Flags(kLeft), Mouse(kPress, 4, 9, kLeftButton, kLeft),
                   Mouse(kRelease, 4, 9, kLeftButton, kLeft), Flags(0)}}));

TEST(KeyScriptTest, OnlyScriptsWithMouseTokensUseTheMouse) {
    KeyScript keys;
    // Inside quotes Click(1,1) is text to be typed, not a mouse token.
    ASSERT_FALSE(keys.Append("Esc Enter \"Click(1,1)\"", "test").has_value());
    EXPECT_FALSE(keys.UsesMouse());
    KeyScript mouse;
    ASSERT_FALSE(mouse.Append("Esc Move(1,1)", "test").has_value());
    EXPECT_TRUE(mouse.UsesMouse());
}

TEST(KeyScriptTest, MalformedMouseTokensAreRefusedWithTheirReason) {
    // Click(4,x) is refused like a missing number, while Click(-1,0) does hold two numbers and is
    // refused for its range. A negative number is wrong only for a cell; Wheel takes it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Click(4,9", "a mouse token ends with ')'"},
        {"Click(4)", "a mouse token takes a cell: ACTION(COLUMN,ROW)"},
        {"Click(4,x)", "a mouse token takes a cell: ACTION(COLUMN,ROW)"},
        {"Click(-1,0)", "cells are counted from 0"},
        {"Wheel(1,2)", "Wheel takes one number: Wheel(N)"},
        {"Drag(1,2)",
         "unknown mouse action (Click, DoubleClick, RightClick, Press, Move, Release, "
         "RightPress, RightRelease, Wheel)"},
    };
    for (const auto& [text, reason] : cases) {
        // A new KeyScript for each text, so the check for no steps below speaks of this text
        // alone.
        KeyScript script;
        const std::optional<ScriptError> error = script.Append(text, "test");
        ASSERT_TRUE(error.has_value()) << text;
        EXPECT_NE(error->Message().find(reason), std::string::npos)
            << text << ": " << error->Message();
        EXPECT_TRUE(script.Steps().empty());
    }
}

// Ctrl and Alt only mark the flags of their one key and add no steps of their own, whereas Shift
// does. Ctrl with a letter gives the letter's number: Y is the 25th, so the low byte is 0x19. Alt
// leaves the low byte 0, and Alt+1 has the special scan code 0x78 instead of the digit key's own.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, KeyScriptSteps,
    testing::Values(StepsCase{"Alt+X alt+x", {Key(0x2D00, kAlt), Key(0x2D00, kAlt)}},
                    StepsCase{"Ctrl+PgUp Ctrl+Left Ctrl+Y",
                              {Key(0x8400, kCtrl), Key(0x7300, kCtrl), Key(0x1519, kCtrl)}},
                    StepsCase{"Ctrl+Enter Alt+= Alt+1",
                              {Key(0x1C0A, kCtrl), Key(0x8300, kAlt), Key(0x7800, kAlt)}},
                    StepsCase{"Ctrl+Ins Ctrl+Del", {Key(0x0400, kCtrl), Key(0x0600, kCtrl)}},
                    StepsCase{"Ctrl+Gray+", {Key(0x9000, kCtrl)}},
                    // Shift+KEY presses and releases the left Shift key around the key.
                    StepsCase{"Shift+F2", {Flags(kLeft), Key(0x5500, kLeft), Flags(0)}},
                    StepsCase{"Shift+Tab Shift+Ins",
                              {Flags(kLeft), Key(0x0F00, kLeft), Flags(0), Flags(kLeft),
                               Key(0x0500, kLeft), Flags(0)}},
                    StepsCase{"Ctrl+Shift+A",
                              {Flags(kLeft), Key(0x1E01, kLeft | kCtrl), Flags(0)}}));

// A key name follows the held Shift: a gives 0x1E41 here, not 0x1E61, while Up stays 0x4800. The
// two Shift keys are separate bits, so the second script goes through the flags 1, 3, 2 and 0, and
// releasing one leaves the other held.
INSTANTIATE_TEST_SUITE_P(
    ShiftKeys, KeyScriptSteps,
    testing::Values(
        StepsCase{"+shift a Up -shift",
                  {Flags(kLeft), Key(0x1E41, kLeft), Key(0x4800, kLeft), Flags(0)}},
        StepsCase{"+rshift +shift F1 -rshift -shift",
                  {Flags(kRight), Flags(kRight | kLeft), Key(0x5400, kRight | kLeft), Flags(kLeft),
                   Flags(0)}},
        // With a Shift key held already, Shift+KEY is just the key.
        StepsCase{"+Shift Shift+F2 -SHIFT", {Flags(kLeft), Key(0x5500, kLeft), Flags(0)}},
        StepsCase{"+rshift Shift+F2 -rshift", {Flags(kRight), Key(0x5500, kRight), Flags(0)}}));

// A capital in quotes brings no Shift steps: H is just 0x2348. Raw codes may be shorter than four
// digits and written in either case, and 0x0 is still a delivery. A # in quotes is typed, outside
// it starts a comment. A Run command loses its backslash escapes and carries the flags held at
// that point.
INSTANTIATE_TEST_SUITE_P(
    StringsRawCodesAndComments, KeyScriptSteps,
    testing::Values(
        StepsCase{R"("Hi!")", {Key(0x2348), Key(0x1769), Key(0x0221)}},
        StepsCase{R"("a\"b\\" "")", {Key(0x1E61), Key(0x2822), Key(0x3062), Key(0x2B5C)}},
        StepsCase{R"("a b")", {Key(0x1E61), Key(0x3920), Key(0x3062)}},
        // Cyrillic letters come with the scan codes of the Russian layout's keys (Ж on the
        // semicolon key, ё on the grave accent); box drawing has no key and scan code 0.
        StepsCase{R"("Жё╔")", {Key(0x2786), Key(0x29F1), Key(0x00C9)}},
        // Typed text is the characters themselves, also with Shift held.
        StepsCase{R"(+shift "a" -shift)", {Flags(kLeft), Key(0x1E61, kLeft), Flags(0)}},
        StepsCase{"0x320D 0x00b5 0XB5 0x0", {Key(0x320D), Key(0x00B5), Key(0x00B5), Key(0)}},
        StepsCase{"Esc # Enter is not pressed\n\tTab\n#\n", {Key(0x011B), Key(0x0F09)}},
        StepsCase{R"("#")", {Key(0x0423)}}, StepsCase{"\r\n  \n", {}},
        StepsCase{R"(+shift Run "touch \"a b\"" Esc)",
                  {Flags(kLeft), ScriptStep{kLeft, std::nullopt, std::nullopt, R"(touch "a b")"},
                   Key(0x011B, kLeft)}}));

// Line and column count from 1 and give the start of the faulty token.
struct ErrorCase {
    std::string script;
    int line;
    int column;
    std::string token;
    std::string reason;  // a part of the reason
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << "script: " << c.script;
}

class KeyScriptErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(KeyScriptErrors, NamesTheTokenAndItsPlace) {
    const ErrorCase& c = GetParam();
    KeyScript script;
    // The second argument is only a name for the messages; the text itself is passed in, so no
    // such file is needed.
    const std::optional<ScriptError> error = script.Append(c.script, "keys.txt");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->source, "keys.txt");
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->column, c.column);
    EXPECT_EQ(error->token, c.token);
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
}

// Columns count characters, not UTF-8 bytes: Foo after the quoted two Cyrillic letters is at
// column 6, though eight bytes in. A string that is not closed ends, as a token, at its line end.
// A missing Run command is blamed on the token found in its place, or on Run itself when nothing
// follows. Ctrl+1 and Break are known keys, but have no code to deliver.
INSTANTIATE_TEST_SUITE_P(
    Faults, KeyScriptErrors,
    testing::Values(ErrorCase{"Esc Foo", 1, 5, "Foo", "unknown key name"},
                    ErrorCase{"Esc\n  Ctrl+Q+ Enter", 2, 3, "Ctrl+Q+", "unknown key name"},
                    ErrorCase{"Shift+", 1, 1, "Shift+", "unknown key name"},
                    ErrorCase{"Meta+X", 1, 1, "Meta+X", "unknown key name"},
                    ErrorCase{"Enter#", 1, 1, "Enter#", "unknown key name"},
                    ErrorCase{R"("Жж" Foo)", 1, 6, "Foo", "unknown key name"},
                    ErrorCase{"Ctrl+1", 1, 1, "Ctrl+1", "no key code"},
                    ErrorCase{"Break", 1, 1, "Break", "no key code"},
                    ErrorCase{"a \"abc\nEsc", 1, 3, "\"abc", "not closed"},
                    ErrorCase{R"("a\n")", 1, 1, R"("a\n")", "escape"},
                    ErrorCase{R"("ab"c)", 1, 1, R"("ab"c)", "blank"},
                    ErrorCase{R"("日")", 1, 1, R"("日")", "code page 866"},
                    ErrorCase{"-shift", 1, 1, "-shift", "not held"},
                    ErrorCase{"+shift +rshift +shift", 1, 16, "+shift", "held already"},
                    ErrorCase{"+rshift -rshift -rshift", 1, 17, "-rshift", "not held"},
                    ErrorCase{"0x12345", 1, 1, "0x12345", "raw key code"},
                    ErrorCase{"0xZZ", 1, 1, "0xZZ", "raw key code"},
                    ErrorCase{"0x", 1, 1, "0x", "raw key code"},
                    ErrorCase{"Esc run", 1, 5, "run", "command in quotes"},
                    ErrorCase{"Run Esc", 1, 5, "Esc", "command in quotes"},
                    ErrorCase{R"(Run "")", 1, 5, R"("")", "command in quotes"},
                    ErrorCase{"0x-1", 1, 1, "0x-1", "raw key code"}));

TEST(KeyScript, ScriptsContinueOneAnother) {
    KeyScript script;
    // A script may end with a Shift key held; the next Append starts from that state.
    ASSERT_FALSE(script.Append("+shift", "first").has_value());
    // The a is good and comes before the fault, so it would leave a step behind if steps were kept
    // as they are read.
    const std::optional<ScriptError> error = script.Append("a Foo", "second");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message(), "second:1:3: unknown key name: Foo");
    // The faulty script left nothing behind, and the Shift key of the first is still held.
    ASSERT_FALSE(script.Append("a -shift", "third").has_value());
    // There is one capital A, from the third script; the a of the second would make it two.
    EXPECT_EQ(script.Steps(),
              (std::vector<ScriptStep>{Flags(kLeft), Key(0x1E41, kLeft), Flags(0)}));
}

}  // namespace
}  // namespace headless
