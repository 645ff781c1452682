/*
 * Words the messages about a font's Unicode table. The report on a reading gathers every finding
 * that applies into one text and shows it in a single box, or shows none when there is nothing to
 * tell.
 */
#include "fontops/unicode_table_messages.h"

#include <string>

#include "dialogs/message_box.h"
#include "platform/pc/cp866.h"
#include "ui/text_utilities.h"

namespace korvelin {

using namespace cp866::literals;

void ReportDamagedUnicodeTable(tk::Program& program, const UnicodeTableReading& reading) {
    std::string text;
    // The carriage return goes before each part but the first, so no blank line opens or closes
    // the message.
    const auto line = [&text](std::string_view part) {
        text += (text.empty() ? "" : "\r") + std::string(part);
    };
    if (!reading.Whole()) {
        // No glyph read needs its own wording, as the range ends at glyphsRead - 1: 200 glyphs
        // read gives "0-199.", but 0 would give -1.
        line(reading.glyphsRead == 0
                 ? std::string("Таблица Unicode повреждена: кодов нет\rни у одного символа."_866)
                 : std::string("Таблица Unicode повреждена: коды есть\rтолько у символов 0-"_866) +
                       LongToText(reading.glyphsRead - 1, 0) + ".");
    }
    if (reading.longer) {
        line("Таблица Unicode длиннее фонта: лишнее\rне показано."_866);
    }
    if (reading.surrogates > 0) {
        line(std::string("В таблице Unicode суррогаты U+D800-U+DFFF\r("_866) +
             LongToText(reading.surrogates, 0) + std::string("), они не означают символов."_866));
    }
    if (text.empty()) {
        return;
    }
    line("Пока ее не правят, она сохраняется как была."_866);
    MessageBox(program, text, mbInformation | mbContinue);
}

void ReportUnicodeTableLeftOut(tk::Program& program, std::string_view shownName) {
    MessageBox(program,
               std::string("Таблица Unicode в "_866) + std::string(shownName) +
                   std::string(" не записана:\rв файле .FNT только образы символов."_866),
               mbInformation | mbContinue);
}

}  // namespace korvelin
