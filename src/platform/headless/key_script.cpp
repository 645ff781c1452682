/*
 * Turns script text into the steps that are later delivered to the program one at a time.
 * KeyScript::Append splits the text into tokens and feeds them in order to a StepWriter, which
 * starts with the Shift keys still held from earlier scripts. The writer sends a token down one
 * path: host command, typed string, Shift change, raw code, key or mouse action. A path reports
 * failure as a message, and Write adds the token's position to it. Steps and held Shift keys go
 * back into the KeyScript only after the whole text has passed.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/headless/key_names.h"
#include "platform/headless/keyboard_layout.h"
#include "platform/headless/script_tokens.h"
#include "platform/pc/bios_keys.h"
#include "platform/pc/cp866.h"
#include "platform/pc/low_memory.h"
#include "platform/pc/mouse_driver.h"

namespace headless {

namespace {

using Bda = pc::BiosDataArea;

struct ShiftToken {
    std::string_view word;
    std::uint8_t flag;
    bool press;
};

// The words are in lower case because WriteWord lowers the script's word before comparing; the
// same holds for kPrefixes.
constexpr std::array<ShiftToken, 4> kShiftTokens = {{
    {"+shift", Bda::kLeftShift, true},
    {"-shift", Bda::kLeftShift, false},
    {"+rshift", Bda::kRightShift, true},
    {"-rshift", Bda::kRightShift, false},
}};

struct Prefix {
    std::string_view word;
    std::uint8_t flag;
};

constexpr std::array<Prefix, 3> kPrefixes = {{
    {"shift+", Bda::kLeftShift},
    {"ctrl+", Bda::kCtrl},
    {"alt+", Bda::kAlt},
}};

std::string Lower(std::string_view word) {
    std::string out(word);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Either Shift key counts as held, so a Shift+ prefix under +rshift adds no press of the left one.
constexpr std::uint8_t kShiftBits = Bda::kLeftShift | Bda::kRightShift;

// Reads one script against the shift keys held when it starts.
class StepWriter {
  public:
    // The source name is kept as a view and must outlive the writer; errors take their own copy of
    // it.
    StepWriter(std::uint8_t heldShifts, std::string_view source)
        : heldShifts_(heldShifts), source_(source) {}

    std::optional<ScriptError> Write(const ScriptToken& token) {
        // A waiting Run is tested first, because the token after it must be its command, whatever
        // that token looks like. IsRun accepts only an unquoted word, so the quoted string "run"
        // is typed as text.
        std::optional<std::string> problem = commandWord_   ? WriteCommand(token)
                                             : IsRun(token) ? StartCommand(token)
                                             : token.kind == ScriptToken::Kind::String
                                                 ? WriteString(token.text)
                                                 : WriteWord(token.text);
        if (problem) {
            return ScriptError{std::string(source_), token.line, token.column, token.spelling,
                               *problem};
        }
        return std::nullopt;
    }

    std::vector<ScriptStep> TakeSteps() { return std::move(steps_); }
    std::uint8_t HeldShifts() const { return heldShifts_; }
    // The end of the script: a Run without its command is an error.
    std::optional<ScriptError> Finish() const {
        if (!commandWord_) {
            return std::nullopt;
        }
        return ScriptError{std::string(source_), commandWord_->line, commandWord_->column,
                           commandWord_->spelling, std::string(kRunTakesACommand)};
    }

  private:
    static constexpr std::string_view kRunTakesACommand = "Run takes a command in quotes";

    static bool IsRun(const ScriptToken& token) {
        return token.kind == ScriptToken::Kind::Word && Lower(token.text) == "run";
    }

    std::optional<std::string> StartCommand(const ScriptToken& token) {
        // No step is written yet: the word is kept so that Finish can report its position if the
        // script ends before the command.
        commandWord_ = token;
        return std::nullopt;
    }

    std::optional<std::string> WriteCommand(const ScriptToken& token) {
        if (token.kind != ScriptToken::Kind::String || token.text.empty()) {
            return std::string(kRunTakesACommand);
        }
        commandWord_.reset();
        // The step carries the held Shift keys like any other, since its flags are applied too and
        // zero would release them.
        steps_.push_back({heldShifts_, std::nullopt, std::nullopt, token.text});
        return std::nullopt;
    }

    // The extra flags belong to this step alone. The next step is built from heldShifts_ again, so
    // a prefix's flags disappear there without a separate release in the held state.
    void Deliver(std::uint8_t extraFlags, std::optional<std::uint16_t> code,
                 std::optional<MouseStep> mouse = std::nullopt) {
        steps_.push_back({static_cast<std::uint8_t>(heldShifts_ | extraFlags), code, mouse});
    }

    // Typed text is delivered as the characters themselves, whatever Shift keys are held.
    std::optional<std::string> WriteString(const std::string& utf8) {
        // The whole string is converted before the first delivery, so a bad character leaves no
        // steps behind; an empty string gives none at all.
        const std::optional<std::string> text = cp866::FromUtf8(utf8);
        if (!text) {
            return "character outside code page 866 in string";
        }
        for (char c : *text) {
            Deliver(0, TypedCharacterCode(static_cast<std::uint8_t>(c)));
        }
        return std::nullopt;
    }

    std::optional<std::string> WriteWord(std::string_view word) {
        const std::string lower = Lower(word);
        for (const ShiftToken& shift : kShiftTokens) {
            if (lower == shift.word) {
                return ChangeShift(shift);
            }
        }
        // Raw codes are recognised before key names, and the digits reach WriteRawCode without
        // their 0x, which from_chars would not accept in base 16.
        if (lower.starts_with("0x")) {
            return WriteRawCode(lower.substr(2));
        }
        return WriteKey(lower);
    }

    std::optional<std::string> ChangeShift(const ShiftToken& shift) {
        const bool held = (heldShifts_ & shift.flag) != 0;
        const char* side = shift.flag == Bda::kLeftShift ? "left" : "right";
        // Equal values mean the token changes nothing: a press of a key that is down or a release
        // of one that is up. Past this test the flag is known to be in the opposite state, so the
        // XOR below sets it for a press and clears it for a release.
        if (shift.press == held) {
            return std::string(side) + (held ? " Shift is held already" : " Shift is not held");
        }
        heldShifts_ ^= shift.flag;
        // A step without a key code lets the program see the flag change by itself, before the
        // next key arrives.
        Deliver(0, std::nullopt);
        return std::nullopt;
    }

    std::optional<std::string> WriteRawCode(std::string_view digits) {
        std::uint16_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        // from_chars stops at the first character that is no digit, so the end is compared as
        // well: "1c0d" gives 0x1C0D, but "1cg" stops after two digits and is refused. The length
        // limit also refuses "00001", although its value would fit.
        if (digits.empty() || digits.size() > 4 || error != std::errc{} ||
            end != digits.data() + digits.size()) {
            return "a raw key code is 0x and one to four hexadecimal digits";
        }
        Deliver(0, code);
        return std::nullopt;
    }

    // Shift+KEY with no Shift key held presses the left one, the key and releases it again, each
    // a delivery of its own, so the program sees the Shift key go down and up as it would.
    std::optional<std::string> WriteKey(std::string_view name) {
        // This shortens name to what follows the prefixes, so the mouse test and the key lookup
        // below see "f5" for "ctrl+f5".
        const std::uint8_t prefixes = StripPrefixes(name);
        if (name.find('(') != std::string_view::npos) {
            return WriteMouse(name, prefixes);
        }
        const std::optional<LayoutKey> key = KeyByName(name);
        if (!key) {
            return "unknown key name";
        }
        const bool shiftPrefix = (prefixes & Bda::kLeftShift) != 0;
        const bool shiftHeld = (heldShifts_ & kShiftBits) != 0;
        // Shift for the code can come from the character itself, the prefix or a held key. The
        // first affects only the code: "!" without a prefix gets its shifted code in a single
        // delivery.
        const std::optional<std::uint16_t> code =
            pc::BiosKeyCode(key->key, {.shift = key->shifted || shiftPrefix || shiftHeld,
                                       .ctrl = (prefixes & Bda::kCtrl) != 0,
                                       .alt = (prefixes & Bda::kAlt) != 0});
        if (!code) {
            return "this key combination gives no key code";
        }
        const std::uint8_t controlFlags = prefixes & (Bda::kCtrl | Bda::kAlt);
        // Shift+Ctrl+F5 with no Shift held gives three steps: left Shift, then left Shift and Ctrl
        // with the code, then neither. With a Shift key held one step is enough, as heldShifts_
        // already shows it.
        if (shiftPrefix && !shiftHeld) {
            Deliver(Bda::kLeftShift, std::nullopt);
            Deliver(Bda::kLeftShift | controlFlags, code);
            Deliver(0, std::nullopt);
        } else {
            Deliver(controlFlags, code);
        }
        return std::nullopt;
    }

    // A mouse token is an action and its numbers in parentheses: a cell for the buttons and
    // the pointer, lines for the wheel. Each press and release is a delivery of its own, so the
    // program sees the button down before it goes up, as it would at human speed.
    std::optional<std::string> WriteMouse(std::string_view token, std::uint8_t prefixes) {
        const std::size_t open = token.find('(');
        const std::string_view action = token.substr(0, open);
        if (!token.ends_with(')')) {
            return "a mouse token ends with ')'";
        }
        // For "click(10,5)" the parenthesis is at 5 and the size is 11, so 4 characters from 6 on
        // are taken: "10,5". The length cannot underflow, because the closing parenthesis was
        // found to be last and so lies after the opening one.
        const std::optional<std::vector<int>> numbers =
            ParseNumbers(token.substr(open + 1, token.size() - open - 2));
        const bool wheel = action == "wheel";
        if (!numbers || numbers->size() != (wheel ? 1U : 2U)) {
            return wheel ? "Wheel takes one number: Wheel(N)"
                         : "a mouse token takes a cell: ACTION(COLUMN,ROW)";
        }
        // The wheel is exempt because its sign is the direction: Wheel(-3) turns three lines
        // upwards.
        if (!wheel && ((*numbers)[0] < 0 || (*numbers)[1] < 0)) {
            return "cells are counted from 0";
        }
        // The steps are collected apart from steps_ so that an unknown action is refused before
        // any Shift press has been delivered.
        std::vector<MouseStep> steps;
        if (wheel) {
            steps.push_back({MouseStep::Action::Wheel, 0, 0, 0, numbers->front(), false});
        } else if (!MouseSteps(action, (*numbers)[0], (*numbers)[1], steps)) {
            return "unknown mouse action (Click, DoubleClick, RightClick, Press, Move, Release, "
                   "RightPress, RightRelease, "
                   "Wheel)";
        }
        const std::uint8_t controlFlags = prefixes & (Bda::kCtrl | Bda::kAlt);
        const bool shiftPrefix = (prefixes & Bda::kLeftShift) != 0;
        // As for keys, the prefix presses the left Shift only when none is held. Shift+Click(10,5)
        // then gives four steps: Shift down, button down, button up, Shift up, with the flag shown
        // during both button steps.
        const bool pressShift = shiftPrefix && (heldShifts_ & kShiftBits) == 0;
        const std::uint8_t flags =
            static_cast<std::uint8_t>(controlFlags | (pressShift ? Bda::kLeftShift : 0));
        if (pressShift) {
            Deliver(Bda::kLeftShift, std::nullopt);
        }
        for (const MouseStep& step : steps) {
            Deliver(flags, std::nullopt, step);
        }
        if (pressShift) {
            Deliver(0, std::nullopt);
        }
        return std::nullopt;
    }

    // Expands a lowered action name into its steps, all at the same cell; returns false and adds
    // nothing for an unknown name.
    static bool MouseSteps(std::string_view action, int column, int row,
                           std::vector<MouseStep>& steps) {
        using Action = MouseStep::Action;
        auto add = [&](Action what, std::uint8_t button = 0, bool doubleClick = false) {
            steps.push_back({what, column, row, button, 0, doubleClick});
        };
        if (action == "move") {
            add(Action::Move);
        } else if (action == "press") {
            add(Action::Press, pc::kLeftButton);
        } else if (action == "release") {
            add(Action::Release, pc::kLeftButton);
        } else if (action == "rightpress") {
            add(Action::Press, pc::kRightButton);
        } else if (action == "rightrelease") {
            add(Action::Release, pc::kRightButton);
        } else if (action == "click" || action == "rightclick") {
            const std::uint8_t button = action == "click" ? pc::kLeftButton : pc::kRightButton;
            add(Action::Press, button);
            add(Action::Release, button);
        } else if (action == "doubleclick") {
            add(Action::Press, pc::kLeftButton);
            add(Action::Release, pc::kLeftButton);
            // Only the second press is marked as the double click; the first press and release are
            // those of a plain click.
            add(Action::Press, pc::kLeftButton, true);
            add(Action::Release, pc::kLeftButton);
        } else {
            return false;
        }
        return true;
    }

    // Comma-separated decimal numbers, each with an optional minus sign.
    static std::optional<std::vector<int>> ParseNumbers(std::string_view text) {
        std::vector<int> numbers;
        while (true) {
            const std::size_t comma = text.find(',');
            const std::string_view part = text.substr(0, comma);
            int value = 0;
            const auto [end, error] =
                std::from_chars(part.data(), part.data() + part.size(), value);
            // An empty part is an error, so "", "10," and ",5" are all refused, as are spaces and
            // a leading plus sign.
            if (part.empty() || error != std::errc{} || end != part.data() + part.size()) {
                return std::nullopt;
            }
            numbers.push_back(value);
            if (comma == std::string_view::npos) {
                return numbers;
            }
            text.remove_prefix(comma + 1);
        }
    }

    // Removes the Shift+, Ctrl+ and Alt+ prefixes, in any order, and returns their flags.
    static std::uint8_t StripPrefixes(std::string_view& name) {
        std::uint8_t flags = 0;
        // Passes repeat until one strips nothing, since a pass tries the prefixes in table order:
        // "alt+shift+f5" loses "alt+" in the first and "shift+" in the second.
        for (bool stripped = true; stripped;) {
            stripped = false;
            for (const Prefix& prefix : kPrefixes) {
                // The name must be longer than the prefix, so something is left to look up:
                // "ctrl++" becomes "+", while "ctrl+" alone stays whole and fails as a key name.
                if (name.size() > prefix.word.size() && name.starts_with(prefix.word)) {
                    name.remove_prefix(prefix.word.size());
                    flags |= prefix.flag;
                    stripped = true;
                }
            }
        }
        return flags;
    }

    std::uint8_t heldShifts_;
    std::string_view source_;
    std::vector<ScriptStep> steps_;
    std::optional<ScriptToken> commandWord_;  // a Run waiting for its command
};

}  // namespace

bool KeyScript::UsesMouse() const {
    return std::any_of(steps_.begin(), steps_.end(),
                       [](const ScriptStep& step) { return step.mouse.has_value(); });
}

std::optional<ScriptError> KeyScript::Append(std::string_view text, std::string_view source) {
    auto split = SplitScript(text, source);
    if (auto* error = std::get_if<ScriptError>(&split)) {
        return *error;
    }
    // The writer works on its own copy of the held Shift keys, so each early return below leaves
    // this object as it was.
    StepWriter writer(heldShifts_, source);
    for (const ScriptToken& token : std::get<std::vector<ScriptToken>>(split)) {
        if (std::optional<ScriptError> error = writer.Write(token)) {
            return error;
        }
    }
    if (std::optional<ScriptError> error = writer.Finish()) {
        return error;
    }
    std::vector<ScriptStep> steps = writer.TakeSteps();
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    // Stored together with the steps: after a script with +shift, the next one may begin with
    // -shift.
    heldShifts_ = writer.HeldShifts();
    return std::nullopt;
}

}  // namespace headless
