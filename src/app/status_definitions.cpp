/*
 * Builds the status line's table of definitions from scratch on each call, taking the font's glyph
 * count and the half on show as its only inputs and keeping no state. The three panel contexts go
 * through PanelDefinition, which puts CommonPanelBindings ahead of the panel's own items; the
 * dialog, message box and help contexts are written out whole, so a key added to the common list
 * does not reach them. TableItems is the one part that depends on the arguments. Texts are
 * converted to code page 866 by the _866 literal, with the key name between tildes.
 */
#include "app/status_definitions.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "ui/commands.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// An item with key code 0 is shown and no key produces it.
constexpr std::uint16_t kNoKey = 0;

// Items with empty text bind a key without taking room on the line; F1 is the only one here with a
// text. A panel that wants a visible hint for one of these keys lists the key again with a text,
// as the table does for F2 and the glyph editor for Gray+. Such a pair must carry the same
// command, or the hint and the hidden binding would disagree.
std::vector<tk::StatusItem> CommonPanelBindings() {
    return {
        {"", tk::kKeyGrayPlus, CmdNextChar},
        {"", tk::kKeyGrayMinus, CmdPrevChar},
        {"", tk::kKeyCtrlF2, CmdSaveSample},
        {"", tk::kKeyCtrlF3, CmdLoadSample},
        {"", tk::kKeyCtrlIns, CmdCopyToBuffer},
        {"", tk::kKeyShiftIns, CmdPasteFromBuffer},
        {"", tk::kKeyShiftF2, CmdSaveFontAs},
        {"", tk::kKeyAlt1, CmdFocusTable},
        {"", tk::kKeyAlt2, CmdFocusEditor},
        {"", tk::kKeyAlt3, CmdFocusSample},
        {"", tk::kKeyF2, CmdSaveFont},
        {"", tk::kKeyF3, CmdLoadFont},
        {"", tk::kKeyF4, CmdFontSize},
        {"", tk::kKeyF7, CmdExportFont},
        {"", tk::kKeyF8, CmdSwitchHalf},
        {"", tk::kKeyCtrlF7, CmdExportSample},
        {"", tk::kKeyAltEquals, CmdOverlayBuffer},
        {"", tk::kKeyF6, CmdExtractFont},
        {"", tk::kKeyEsc, CmdExit},
        {"", tk::kKeyAltZ, CmdUndo},
        {"", tk::kKeyAltBackspace, CmdUndo},
        {"", tk::kKeyAltY, CmdRedo},
        {"", tk::kKeyAltU, CmdEditCharacters},
        {"", tk::kKeyAltO, CmdRevertBlock},
        {std::string("~ F1 ~ Помощь"_866), tk::kKeyF1, CmdHelp},
    };
}

// A panel's definition: the common bindings and F1 first, then the panel's own items.
tk::StatusDef PanelDefinition(std::uint16_t context, std::vector<tk::StatusItem> own) {
    // The context given twice makes a range of one context, unlike the dialogs' entry below, which
    // spans several.
    tk::StatusDef def{context, context, CommonPanelBindings()};
    // Appending keeps F1 as the leftmost visible hint, because every common item before it has an
    // empty text.
    def.items.insert(def.items.end(), own.begin(), own.end());
    return def;
}

// Clang 14 crashes when a local variable's initializer calls the _866 literal itself, so the
// table's texts are constants here.
constexpr std::string_view kTableSave = "~ F2 ~ Сохpанить"_866;
constexpr std::string_view kTableLoad = "~ F3 ~ Загpузить"_866;
constexpr std::string_view kTableEdit = "~ Enter ~ Редактиpовать"_866;
constexpr std::string_view kTableExit = "~ Esc ~ Выход"_866;
constexpr std::string_view kToUpperHalf = "~ F8 ~ Символы 256-511"_866;
constexpr std::string_view kToLowerHalf = "~ F8 ~ Символы 0-255"_866;

// The table's own items. The line is full with them; for a font of 512 glyphs F8 takes the place
// of Enter's hint, whose key stays.
std::vector<tk::StatusItem> TableItems(int glyphCount, int shownHalfBase) {
    // The positions matter below: Enter's item must stay at index 2 and Esc's at index 3, since
    // the code for larger fonts addresses them by number.
    std::vector<tk::StatusItem> items = {
        {std::string(kTableSave), tk::kKeyF2, CmdSaveFont},
        {std::string(kTableLoad), tk::kKeyF3, CmdLoadFont},
        {std::string(kTableEdit), tk::kKeyEnter, CmdFocusEditor},
        {std::string(kTableExit), tk::kKeyEsc, CmdExit},
    };
    // With 256 glyphs there is no other half to name, so the four hints stay as they are. With 512
    // the result is F2, F3, Enter without a text, F8, Esc.
    if (glyphCount > 256) {
        // The hint names the half F8 leads to, not the one on show: base 0 gives "256-511", base
        // 256 gives "0-255".
        const std::string_view otherHalf = shownHalfBase == 0 ? kToUpperHalf : kToLowerHalf;
        // Only the text goes; the item remains, so Enter still sends CmdFocusEditor.
        items[2].text.clear();
        items.insert(items.begin() + 3, {std::string(otherHalf), tk::kKeyF8, CmdSwitchHalf});
    }
    return items;
}

}  // namespace

std::vector<tk::StatusDef> StatusDefinitions(int glyphCount, int shownHalfBase) {
    // The font dialogs share one entry that covers the contexts from HcFontSizeDialog to
    // HcCharactersDialog, so a dialog that should show these hints needs a context numbered
    // between the two. Items with kNoKey only describe keys that the status line itself does not
    // turn into commands.
    return {
        PanelDefinition(HcCharTable, TableItems(glyphCount, shownHalfBase)),
        PanelDefinition(
            HcGlyphEditor,
            {
                {std::string("~ Space ~ Точка"_866), kNoKey, CmdTogglePixel},
                {std::string("~ Gray+ ~ Следующий символ"_866), tk::kKeyGrayPlus, CmdNextChar},
                {std::string("~ Gray- ~ Пpедыдущий"_866), tk::kKeyGrayMinus, CmdPrevChar},
                {"", tk::kKeyEnter, CmdFocusTable},
            }),
        PanelDefinition(HcSampleText,
                        {
                            {std::string("~ Enter ~ Поместить из таблицы"_866), tk::kKeyEnter,
                             CmdFillFromTable},
                            {std::string("~ Alt-E ~ Редактоp этого символа"_866), tk::kKeyAltE,
                             CmdEditSampleChar},
                            {"", tk::kKeyCtrlDel, CmdClearSampleBlock},
                        }),
        // The dialogs of the font operations, the characters dialog last.
        {HcFontSizeDialog,
         HcCharactersDialog,
         {
             {std::string("~ F1 ~ Помощь"_866), tk::kKeyF1, CmdHelp},
             {std::string("~ Tab ~ Следующее поле окна"_866), kNoKey, CmdHint},
             {std::string("~ Enter ~ Готово"_866), tk::kKeyEnter, CmdOk},
             {std::string("~ Esc ~ Откат"_866), tk::kKeyEsc, CmdCancel},
         }},
        {HcMessageBox,
         HcMessageBox,
         {
             {std::string("~ F1 ~ Помощь"_866), tk::kKeyF1, CmdHelp},
             {std::string("~ Space ~ Выбpать действие"_866), kNoKey, CmdHint},
             {std::string("~ Esc ~ Откат"_866), tk::kKeyEsc, CmdCancel},
         }},
        {HcHelpWindow,
         HcHelpWindow,
         {
             {std::string("~ F1 ~ Разделы помощи"_866), kNoKey, CmdHint},
             {std::string("~ Gray+ ~ Следующий pаздел"_866), kNoKey, CmdHint},
             {std::string("~ Gray- ~ Пpедыдущий"_866), kNoKey, CmdHint},
             {std::string("~ Esc ~ Откат"_866), tk::kKeyEsc, CmdCancel},
         }},
        {HcHelpTopics,
         HcHelpTopics,
         {
             {std::string("~ Space ~ Войти в pаздел"_866), tk::kKeyEnter, CmdOk},
             {std::string("~ Esc ~ Откат"_866), tk::kKeyEsc, CmdCancel},
         }},
    };
}

}  // namespace korvelin
