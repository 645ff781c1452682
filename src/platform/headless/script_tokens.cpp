/*
 * Walks the script text once, byte by byte, and cuts it into tokens. Run skips blanks and
 * comments, notes where a token starts, and lets ReadString or ReadWord consume it depending on
 * its first byte. All movement goes through Advance, which keeps the byte offset, line and column
 * in step. The first bad token ends the run with a ScriptError, and the tokens collected before it
 * are dropped.
 */
#include "platform/headless/script_tokens.h"

#include <optional>

namespace headless {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsLineEnd(char c) {
    return c == '\n';
}
// Columns count characters, so the bytes that continue a UTF-8 sequence do not move them.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

class Splitter {
  public:
    Splitter(std::string_view text, std::string_view source) : text_(text), source_(source) {}

    std::variant<std::vector<ScriptToken>, ScriptError> Run() {
        std::vector<ScriptToken> tokens;
        while (SkipBlanks()) {
            if (text_[at_] == '#') {
                SkipLine();
                continue;
            }
            ScriptToken token;
            // The position is taken before reading, because reading moves the line and column past
            // the token.
            token.line = line_;
            token.column = column_;
            const std::size_t start = at_;
            std::optional<std::string> problem =
                text_[at_] == '"' ? ReadString(token) : ReadWord(token);
            // Cut after reading, even when that failed, so an error quotes everything the reader
            // consumed.
            token.spelling = std::string(text_.substr(start, at_ - start));
            if (problem) {
                return ScriptError{std::string(source_), token.line, token.column, token.spelling,
                                   *problem};
            }
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

  private:
    bool AtEnd() const { return at_ >= text_.size(); }

    // Must not be called at the end of the text, since it reads the current byte. The column moves
    // on only with the last byte of a character: in a two-byte letter the first step sees a
    // continuation byte next and leaves the column, the second adds 1.
    void Advance() {
        if (IsLineEnd(text_[at_])) {
            ++line_;
            column_ = 1;
        } else if (at_ + 1 >= text_.size() || StartsCharacter(text_[at_ + 1])) {
            ++column_;
        }
        ++at_;
    }

    // False at the end of the text.
    bool SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_])) {
            Advance();
        }
        return !AtEnd();
    }

    void SkipLine() {
        while (!AtEnd() && !IsLineEnd(text_[at_])) {
            Advance();
        }
    }

    std::optional<std::string> ReadWord(ScriptToken& token) {
        token.kind = ScriptToken::Kind::Word;
        // Only a blank ends a word, so a quote or # inside it is kept: ab#c is one word.
        while (!AtEnd() && !IsBlank(text_[at_])) {
            token.text += text_[at_];
            Advance();
        }
        return std::nullopt;
    }

    std::optional<std::string> ReadString(ScriptToken& token) {
        token.kind = ScriptToken::Kind::String;
        Advance();
        while (!AtEnd() && !IsLineEnd(text_[at_]) && text_[at_] != '"') {
            if (text_[at_] == '\\') {
                // Stepping over the backslash first lets an escaped quote be appended below
                // without ending the string.
                Advance();
                if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\\')) {
                    SkipToken();
                    return "unknown escape in string (only \\\" and \\\\)";
                }
            }
            token.text += text_[at_];
            Advance();
        }
        if (AtEnd() || IsLineEnd(text_[at_])) {
            return "string not closed on its line";
        }
        Advance();
        if (!AtEnd() && !IsBlank(text_[at_])) {
            SkipToken();
            return "a blank must follow the closing quote";
        }
        return std::nullopt;
    }

    void SkipToken() {
        while (!AtEnd() && !IsBlank(text_[at_])) {
            Advance();
        }
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

std::variant<std::vector<ScriptToken>, ScriptError> SplitScript(std::string_view text,
                                                                std::string_view source) {
    return Splitter(text, source).Run();
}

}  // namespace headless
