/*
 * Builds random soak scripts from a weighted word table and converts scripts for the key-script
 * parser. The constructor fills the table and the file names. Session draws words through Pick,
 * which replaces the pseudo-words by quoted text, raw codes or Shift changes, and appends each
 * word to a KeyScript until enough steps have gathered. The Shift flags belong to Session and are
 * flipped by Pick, so presses and releases alternate within one session. ScriptText joins the
 * words into the text that CountDeliveries parses again from the start.
 */
#include "soak/key_vocabulary.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "platform/headless/key_script.h"

namespace soak {

namespace {

// Pseudo-words of the vocabulary that the generator expands.
constexpr std::string_view kTypedName = "<name>";
constexpr std::string_view kTypedText = "<text>";
constexpr std::string_view kRawCode = "<raw>";
constexpr std::string_view kLeftShift = "<lshift>";
constexpr std::string_view kRightShift = "<rshift>";

// Puts a backslash before each quote and backslash, so that the word keeps its meaning once the
// script parser unquotes it: SUB\E16.FNT becomes "SUB\\E16.FNT". The empty name becomes a pair of
// quotes, which is still a word.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

KeyVocabulary::KeyVocabulary() {
    entries_ = {
        // Moves of every panel, with and without Shift.
        {"Up", 40},
        {"Down", 40},
        {"Left", 40},
        {"Right", 40},
        {"Home", 10},
        {"End", 10},
        {"PgUp", 10},
        {"PgDn", 10},
        {"Ctrl+PgUp", 5},
        {"Ctrl+PgDn", 5},
        {"Shift+Up", 10},
        {"Shift+Down", 10},
        {"Shift+Left", 10},
        {"Shift+Right", 10},
        {"Shift+Home", 3},
        {"Shift+End", 3},
        {"Shift+PgUp", 3},
        {"Shift+PgDn", 3},
        {std::string(kLeftShift), 12},
        {std::string(kRightShift), 4},
        // Edits of the glyph editor and the sample text.
        {"Space", 30},
        {"Del", 10},
        {"Ins", 10},
        {"Backspace", 10},
        {"Ctrl+Left", 5},
        {"Ctrl+Right", 5},
        {"Alt+I", 4},
        {"Alt+H", 4},
        {"Alt+V", 4},
        {"Alt+R", 4},
        {"Alt+T", 4},
        {"Alt+C", 3},
        {"Alt+E", 4},
        {"Ctrl+Enter", 4},
        {"Ctrl+Y", 4},
        {"Ctrl+Del", 4},
        {std::string(kTypedText), 15},
        // Panels and the table's character.
        {"Enter", 45},
        {"Tab", 25},
        {"Shift+Tab", 5},
        {"Alt+1", 6},
        {"Alt+2", 6},
        {"Alt+3", 6},
        {"Gray+", 8},
        {"Gray-", 8},
        // The dialogs and the files.
        {"F1", 8},
        {"F2", 6},
        {"Shift+F2", 6},
        {"F3", 8},
        {"F4", 8},
        {"F5", 5},
        {"F6", 8},
        {"F7", 6},
        {"F8", 5},
        {"Ctrl+F7", 4},
        {"Ctrl+F2", 5},
        {"Ctrl+F3", 5},
        {"Ctrl+Ins", 5},
        {"Shift+Ins", 5},
        {"Alt+=", 5},
        {"Alt+O", 4},
        {std::string(kTypedName), 25},
        // Answers and the way out.
        {"Esc", 12},
        {"Alt+X", 2},
        {"F10", 1},
        {"Y", 2},
        {"N", 2},
        {std::string(kRawCode), 2},
    };
    // The weights are gathered in table order, so an index drawn from choose_ is directly an index
    // into entries_. They are relative and need no fixed sum: Enter at 45 comes up 45 times as
    // often as F10 at 1.
    std::vector<double> weights;
    for (const Entry& entry : entries_) {
        weights.push_back(entry.weight);
    }
    choose_ = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    // Names that SoakTree::Rebuild creates, mixed with wildcards, device names, missing folders,
    // overlong names, the empty name and paths that climb above a root. Rebuild's file names have
    // to stay in step with these, or the draws meant to open a file find none.
    names_ = {"A.FNT",
              "b14.fnt",
              "C8.FNT",
              "D4.FNT",
              "BAD.FNT",
              "RO.FNT",
              "NEW.FNT",
              "SUB\\",
              "SUB\\E16.FNT",
              "SUB\\NEW.FNT",
              "..",
              "*.FNT",
              "*.*",
              "*.SMP",
              "TEXT.SMP",
              "SHORT.SMP",
              "NEW.SMP",
              "BIG.BIN",
              "MYLO~1.FNT",
              "WIDE.PSF",
              "NOSUCH\\X.FNT",
              "C:\\",
              "C:X.FNT",
              "C:\\..\\..\\X.FNT",
              "A.ASM",
              "A.PAS",
              "A.C",
              "CON",
              "NUL",
              "?",
              "A.FNT.FNT",
              "LONGLONGNAME.FONT",
              "",
              "X:\\A.FNT",
              "Z:\\",
              "Z:\\Z16.FNT",
              "Z:\\NEW.FNT",
              "Z:\\ETC\\PASSWD",
              "Z:\\..\\..\\A.FNT"};
}

// Draws one table entry and expands it if it is a pseudo-word; other words are returned as they
// stand. The method is const although a draw changes the distribution, which is why choose_ is
// mutable. The result depends on the order of draws from `random`, so an added or moved draw
// changes the sessions that a seed gives.
std::string KeyVocabulary::Pick(std::mt19937_64& random, bool& leftHeld, bool& rightHeld) const {
    const std::string& word = entries_[choose_(random)].word;
    if (word == kTypedName) {
        return Quoted(names_[random() % names_.size()]);
    }
    if (word == kTypedText) {
        static const std::vector<std::string> texts = {"abc", "Q",    "0",         "xyz 12", "Ы",
                                                       "АБВ", "~!@#", "         ", "16",     "4"};
        return Quoted(texts[random() % texts.size()]);
    }
    if (word == kRawCode) {
        // The mask keeps the value to four hex digits, so the text takes six characters and a
        // terminator, seven of the eight bytes: 0x1F is written as 0x001F.
        char code[8];
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(random() & 0xFFFF));
        return code;
    }
    if (word == kLeftShift) {
        // The flag flips before the word is chosen: the first draw gives +shift, the next -shift.
        // A release therefore comes only after its own press, without which the parser would
        // refuse the script.
        leftHeld = !leftHeld;
        return leftHeld ? "+shift" : "-shift";
    }
    if (word == kRightShift) {
        rightHeld = !rightHeld;
        return rightHeld ? "+rshift" : "-rshift";
    }
    return word;
}

Script KeyVocabulary::Session(std::mt19937_64& random, std::size_t keys) const {
    Script script;
    headless::KeyScript parsed;
    bool leftHeld = false;
    bool rightHeld = false;
    // The length is measured in parsed steps, not in words, so the last word may carry the script
    // past `keys`. With `keys` at 0 the script stays empty.
    while (parsed.Steps().size() < keys) {
        std::string word = Pick(random, leftHeld, rightHeld);
        // One parser takes all the words in turn, so a Shift release is judged against the presses
        // before it.
        if (parsed.Append(word, "soak")) {
            throw std::logic_error("the soak vocabulary holds a word the scripts refuse: " + word);
        }
        script.push_back(std::move(word));
    }
    return script;
}

// Parses with a fresh KeyScript, so no held Shift carries over from another script. An empty
// optional means refused, which differs from a count of 0.
std::optional<std::size_t> CountDeliveries(const Script& script) {
    headless::KeyScript parsed;
    if (parsed.Append(ScriptText(script), "soak")) {
        return std::nullopt;
    }
    return parsed.Steps().size();
}

std::string ScriptText(const Script& script) {
    std::string text;
    for (const std::string& word : script) {
        text += word;
        text += '\n';
    }
    return text;
}

}  // namespace soak
