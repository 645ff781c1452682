#include "fontops/edit_characters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/message_box.h"
#include "dialogs/run_dialog.h"
#include "document/font_document.h"
#include "fontops/characters_dialog.h"
#include "model/code_point_list.h"
#include "model/unicode_table_edit.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/data_record.h"
#include "ui/commands.h"
#include "ui/text_utilities.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

// Message box texts are cut at 255 characters; a few glyphs named say enough.
constexpr std::size_t kGlyphsNamed = 4;

// "#300 [12Ch]": a full glyph code in decimal and in hexadecimal.
std::string GlyphName(int code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (int rest = code; rest != 0 || hex.size() < 2; rest >>= 4) {
        hex.insert(hex.begin(), kDigits[rest & 0xF]);
    }
    return "#" + LongToText(code, 0) + " [" + hex + "h]";
}

// The list typed in the dialog, which starts with `text`; nothing when it was left without one.
std::optional<GlyphCharacters> AskCharacters(tk::Program& program, int glyph, std::string text) {
    while (true) {
        tk::DataRecord record{text};
        if (RunDialogCentred(program, MakeCharactersDialog(GlyphName(glyph)), &record) != CmdOk) {
            return std::nullopt;
        }
        text = *record.Field<std::string>(0);
        const CodePointListReading reading = ReadCodePointList(text);
        if (reading.characters) {
            return reading.characters;
        }
        const std::size_t end = std::min(text.find(' ', reading.errorAt), text.size());
        MessageBox(program,
                   std::string("Это не код Unicode: "_866) +
                       text.substr(reading.errorAt, end - reading.errorAt),
                   mbError | mbCancel);
    }
}

// The table a font without one starts with: codes 32 to 126 as themselves when the user says so;
// nothing when the question was left with Esc.
std::optional<UnicodeTable> StartTable(tk::Program& program, int glyphCount) {
    const std::uint16_t answer = MessageBox(
        program,
        "У фонта нет таблицы Unicode. Начать ее с\rсимволов 32-126 как кодов U+0020-U+007E?"_866,
        mbConfirmation | mbYes | mbNo);
    if (answer == CmdCancel) {
        return std::nullopt;
    }
    return StartingUnicodeTable(glyphCount, answer == CmdYes);
}

// Whether the characters other glyphs stand for move here: CmdYes moves them, CmdNo shares
// them, CmdCancel drops the edit.
std::uint16_t AskMove(tk::Program& program, const std::vector<int>& others) {
    std::string names;
    for (std::size_t i = 0; i < others.size() && i < kGlyphsNamed; ++i) {
        names += (i == 0 ? "" : ", ") + GlyphName(others[i]);
    }
    if (others.size() > kGlyphsNamed) {
        names += ", ...";
    }
    return MessageBox(program,
                      std::string("Эти коды уже есть у символов "_866) + names +
                          std::string(".\rПеренести их сюда?"_866),
                      mbConfirmation | mbYes | mbNo);
}

}  // namespace

void EditGlyphCharacters(tk::Program& program, FontDocument& document) {
    const int glyph = document.ShownGlyphCode();
    const std::optional<UnicodeTableReading>& reading = document.CharacterTable();
    const GlyphCharacters current =
        reading ? reading->table[static_cast<std::size_t>(glyph)] : GlyphCharacters{};
    const std::optional<GlyphCharacters> typed =
        AskCharacters(program, glyph, CodePointListText(current));
    if (!typed || *typed == current) {
        return;
    }
    std::optional<UnicodeTable> table =
        reading ? std::optional(reading->table) : StartTable(program, document.GlyphCount());
    if (!table) {
        return;
    }
    const std::vector<int> others = OtherGlyphsHolding(*table, glyph, *typed);
    bool moveHere = false;
    if (!others.empty()) {
        const std::uint16_t answer = AskMove(program, others);
        if (answer == CmdCancel) {
            return;
        }
        moveHere = answer == CmdYes;
    }
    SetGlyphCharacters(*table, glyph, *typed, moveHere);
    document.ChangeUnicodeTable(glyph, *table);
}

}  // namespace korvelin
