/*
 * Turns the command line into DriveOptions, or into a message that says what is wrong with it.
 * ParseDriveOptions walks the arguments once, finds each option in the table of Rules through
 * FindRule, and lets that rule's setter check the argument after it and store the result. The
 * first error ends the parse. What depends on two options together is judged after the loop, and
 * no file is opened here, so a bad path comes to light only when it is used.
 */
#include "platform/headless/drive_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

namespace headless {

namespace {

// Option names, row counts and modes are written out by hand here, apart from the tables below
// that decide what is accepted; a change to one needs the same change in the other.
constexpr std::string_view kUsage =
    "usage: korvelin-drive [options] [-- program arguments]\n"
    "Runs the program on the emulated PC in the current directory, fed by key scripts.\n"
    "\n"
    "  --keys SCRIPT        key script (repeatable; scripts run in the order given)\n"
    "  --keys-file FILE     key script from a file (repeatable)\n"
    "  --screen FILE        the screen as UTF-8 text, one line per row\n"
    "  --cells FILE         the text memory, rows x 80 x (character, attribute)\n"
    "  --png FILE           the screen as a PNG picture, one pixel per dot, no cursor\n"
    "  --bank0 FILE         the 8192 bytes of character bank 0\n"
    "  --bank1 FILE         the 8192 bytes of character bank 1\n"
    "  --state FILE         the adapter's state as 'name value' lines\n"
    "  --start-font FILE    a raw font of 256 x 4..16 bytes in bank 0 at start\n"
    "  --start-rows N       start in 25 (default), 28, 33, 43 or 50 rows\n"
    "  --start-mode M       start in BIOS mode 3 (default), 2 or 7\n"
    "  --fail-io RULE       make a DOS file call fail (repeatable); RULE is OPERATION,\n"
    "                       OPERATION:call=N or OPERATION:after=N, e.g. write:after=100;\n"
    "                       :kill at the end kills the process there instead\n"
    "  --help               this text\n"
    "\n"
    "Script tokens: key names (Esc Enter Tab Backspace Space Ins Del Home End PgUp PgDn Up\n"
    "Down Left Right F1..F12 Gray+ Gray- Gray* Break, any letter, digit or punctuation mark)\n"
    "with the prefixes Shift+ Ctrl+ Alt+; \"text\" typed character by character (\\\" and \\\\\n"
    "escape); +shift -shift +rshift -rshift hold and release a Shift key; 0xHHHH a raw key\n"
    "code; Run \"COMMAND\" runs COMMAND with /bin/sh in the current directory once the\n"
    "program has taken every key before it; # a comment to the end of the line. The mouse,\n"
    "at a cell counted from 0: Click(COL,ROW) DoubleClick(COL,ROW) RightClick(COL,ROW)\n"
    "Press(COL,ROW) Move(COL,ROW) Release(COL,ROW) RightPress(COL,ROW) RightRelease(COL,ROW),\n"
    "Wheel(N) (negative N scrolls up), with the prefixes of keys; a script with mouse tokens\n"
    "runs with a mouse, any other without.\n"
    "\n"
    "Exit status: the program's own when it ends by itself, 0 when the script runs out,\n"
    "2 for a usage or script error, 3 when an output file cannot be written.\n";

// The error message of --start-rows spells out these numbers too and has to follow a change here.
constexpr std::array kStartRows = {25, 28, 33, 43, 50};
constexpr std::array<int, 3> kStartModes = {pc::kGreyTextMode, pc::kColourTextMode,
                                            pc::kMonochromeTextMode};

// The whole text must be a number: "25x" fails the end check, and empty text, a leading blank or
// "+", and a value too large for int fail in from_chars. "-5" does parse; refusing it is left to
// OneOf.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Takes the optional as ParseNumber returns it, so "abc" and "26" both come out false and share
// one error message in the caller.
template <std::size_t N>
bool OneOf(const std::array<int, N>& allowed, std::optional<int> value) {
    return value && std::find(allowed.begin(), allowed.end(), *value) != allowed.end();
}

// Each option takes one value and stores it; a message comes back when the value is wrong.
using Setter = std::function<std::optional<std::string>(DriveOptions&, std::string_view)>;

// The name is compared whole, dashes included. The setter returns nothing when it has stored the
// value, and a message when it has refused it.
struct OptionRule {
    std::string_view name;
    Setter set;
};

// Accepts any value; the optional result is there only to fit Setter. A repeated option overwrites
// the earlier path, so the last one counts, unlike the options that append to a list.
std::optional<std::string> SetPath(std::optional<std::filesystem::path>& field,
                                   std::string_view value) {
    field = std::filesystem::path(value);
    return std::nullopt;
}

// Built on the first call and kept until the program ends, so the pointers that FindRule returns
// stay valid. The array size must equal the number of rows: a spare row would have an empty name
// and no setter, and an empty argument would match it and throw when the setter is called.
const std::array<OptionRule, 12>& Rules() {
    static const std::array<OptionRule, 12> rules =
        {
            {
                {"--keys",
                 [](DriveOptions& o, std::string_view v) -> std::optional<std::string> {
                     // Inline and file scripts go into one list, which keeps their order even when
                     // the two kinds are mixed.
                     o.scripts.push_back({ScriptSource::Kind::Inline, std::string(v)});
                     return std::nullopt;
                 }},
                {"--keys-file",
                 [](DriveOptions& o, std::string_view v) -> std::optional<std::string> {
                     o.scripts.push_back({ScriptSource::Kind::File, std::string(v)});
                     return std::nullopt;
                 }},
                {"--screen",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.screen, v); }},
                {"--cells",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.cells, v); }},
                {"--png",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.png, v); }},
                {"--bank0",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.bank0, v); }},
                {"--bank1",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.bank1, v); }},
                {"--state",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.outputs.state, v); }},
                {"--start-font",
                 [](DriveOptions& o, std::string_view v) { return SetPath(o.startFont, v); }},
                {"--start-rows",
                 [](DriveOptions& o, std::string_view v) -> std::optional<std::string> {
                     const std::optional<int> rows = ParseNumber(v);
                     // The check comes before the store, because dereferencing rows is allowed
                     // only once OneOf has found a value in it.
                     if (!OneOf(kStartRows, rows)) {
                         return "--start-rows takes 25, 28, 33, 43 or 50, not " + std::string(v);
                     }
                     o.start.rows = *rows;
                     return std::nullopt;
                 }},
                {"--start-mode",
                 [](DriveOptions& o, std::string_view v) -> std::optional<std::string> {
                     const std::optional<int> mode = ParseNumber(v);
                     if (!OneOf(kStartModes, mode)) {
                         return "--start-mode takes 3, 2 or 7, not " + std::string(v);
                     }
                     // The narrowing loses nothing, since only the listed modes get this far.
                     o.start.mode = static_cast<std::uint8_t>(*mode);
                     return std::nullopt;
                 }},
                {"--fail-io",
                 [](DriveOptions& o, std::string_view v) -> std::optional<std::string> {
                     // ParseFault checks the rule's syntax now, so a mistyped rule is reported
                     // before the program runs. Several rules add up, in the order given.
                     const std::optional<dos::Fault> fault = dos::ParseFault(v);
                     if (!fault) {
                         return "--fail-io takes a RULE, OPERATION[:call=N|:after=N][:kill] with "
                                "OPERATION one of open, create, read, write, replace, not " +
                                std::string(v);
                     }
                     o.faults.push_back(*fault);
                     return std::nullopt;
                 }},
            }};
    return rules;
}

// Null means an unknown option. Only an exact match counts, so "--png=a.png" is not found; the
// value has to be an argument of its own.
const OptionRule* FindRule(std::string_view name) {
    for (const OptionRule& rule : Rules()) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

// Mode 7 is the monochrome adapter's 80 x 25 mode; it has no other row counts.
std::optional<std::string> CheckStartState(const pc::StartState& start) {
    if (start.mode == pc::kMonochromeTextMode && start.rows != 25) {
        return "mode 7 starts in 25 rows only";
    }
    return std::nullopt;
}

}  // namespace

std::variant<DriveOptions, UsageError> ParseDriveOptions(
    std::span<const std::string_view> arguments) {
    DriveOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Everything after "--" goes to the program unread, even "--help". When "--" comes last,
        // the list is simply empty.
        if (argument == "--") {
            options.programArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                            arguments.end());
            break;
        }
        // Parsing goes on after --help, so an error further along still wins: "--help --bogus"
        // gives the unknown option message and not the usage text.
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
            continue;
        }
        const OptionRule* rule = FindRule(argument);
        if (rule == nullptr) {
            return UsageError{"unknown option " + std::string(argument) +
                              " (program arguments go after --)"};
        }
        // This guards the step to the next argument below, which would otherwise read past the
        // end.
        if (i + 1 == arguments.size()) {
            return UsageError{std::string(argument) + " needs a value"};
        }
        // The next argument is taken as the value whatever it looks like: "--screen --png" stores
        // a file name "--png", and "--keys --" makes "--" a script instead of the end of the
        // options. The increment also makes the loop skip the value.
        if (std::optional<std::string> problem = rule->set(options, arguments[++i])) {
            return UsageError{*problem};
        }
    }
    // Waits until all options are read, since mode and rows may come in either order:
    // "--start-mode 7 --start-rows 50" and the reverse are both refused, though each value is
    // allowed by itself. Mode 7 alone passes only if the default row count in StartState is 25.
    if (std::optional<std::string> problem = CheckStartState(options.start)) {
        return UsageError{*problem};
    }
    return options;
}

// The view refers to a constant with static lifetime, so callers may keep it.
std::string_view UsageText() {
    return kUsage;
}

}  // namespace headless
