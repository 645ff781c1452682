#include "app/status_definitions.h"

#include <cstdint>

#include "platform/pc/cp866.h"
#include "ui/commands.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// Key codes: scan code in the high byte, character in the low one.
constexpr std::uint16_t kKeyF1 = 0x3B00;
constexpr std::uint16_t kKeyF2 = 0x3C00;
constexpr std::uint16_t kKeyF3 = 0x3D00;
constexpr std::uint16_t kKeyF4 = 0x3E00;
constexpr std::uint16_t kKeyF6 = 0x4000;
constexpr std::uint16_t kKeyF7 = 0x4100;
constexpr std::uint16_t kKeyShiftF2 = 0x5500;
constexpr std::uint16_t kKeyCtrlF2 = 0x5F00;
constexpr std::uint16_t kKeyCtrlF3 = 0x6000;
constexpr std::uint16_t kKeyCtrlF7 = 0x6400;
constexpr std::uint16_t kKeyCtrlIns = 0x0400;
constexpr std::uint16_t kKeyShiftIns = 0x0500;
constexpr std::uint16_t kKeyCtrlDel = 0x0600;
constexpr std::uint16_t kKeyAlt1 = 0x7800;
constexpr std::uint16_t kKeyAlt2 = 0x7900;
constexpr std::uint16_t kKeyAlt3 = 0x7A00;
constexpr std::uint16_t kKeyAltE = 0x1200;
constexpr std::uint16_t kKeyAltEquals = 0x8300;
constexpr std::uint16_t kKeyAltZ = 0x2C00;
constexpr std::uint16_t kKeyAltBackspace = 0x0E00;
constexpr std::uint16_t kKeyAltY = 0x1500;
constexpr std::uint16_t kKeyGrayPlus = 0x4E2B;
constexpr std::uint16_t kKeyGrayMinus = 0x4A2D;
constexpr std::uint16_t kKeyEnter = 0x1C0D;
constexpr std::uint16_t kKeyEsc = 0x011B;
// An item with key code 0 is shown and no key produces it.
constexpr std::uint16_t kNoKey = 0;

std::vector<tk::StatusItem> CommonPanelBindings() {
    return {
        {"", kKeyGrayPlus, CmdNextChar},
        {"", kKeyGrayMinus, CmdPrevChar},
        {"", kKeyCtrlF2, CmdSaveSample},
        {"", kKeyCtrlF3, CmdLoadSample},
        {"", kKeyCtrlIns, CmdCopyToBuffer},
        {"", kKeyShiftIns, CmdPasteFromBuffer},
        {"", kKeyShiftF2, CmdSaveFontAs},
        {"", kKeyAlt1, CmdFocusTable},
        {"", kKeyAlt2, CmdFocusEditor},
        {"", kKeyAlt3, CmdFocusSample},
        {"", kKeyF2, CmdSaveFont},
        {"", kKeyF3, CmdLoadFont},
        {"", kKeyF4, CmdFontSize},
        {"", kKeyF7, CmdExportFont},
        {"", kKeyCtrlF7, CmdExportSample},
        {"", kKeyAltEquals, CmdOverlayBuffer},
        {"", kKeyF6, CmdExtractFont},
        {"", kKeyEsc, CmdExit},
        {"", kKeyAltZ, CmdUndo},
        {"", kKeyAltBackspace, CmdUndo},
        {"", kKeyAltY, CmdRedo},
        {std::string("~ F1 ~ Помощь"_866), kKeyF1, CmdHelp},
    };
}

// A panel's definition: the common bindings and F1 first, then the panel's own items.
tk::StatusDef PanelDefinition(std::uint16_t context, std::vector<tk::StatusItem> own) {
    tk::StatusDef def{context, context, CommonPanelBindings()};
    def.items.insert(def.items.end(), own.begin(), own.end());
    return def;
}

}  // namespace

std::vector<tk::StatusDef> StatusDefinitions() {
    return {
        PanelDefinition(HcCharTable,
                        {
                            {std::string("~ F2 ~ Сохpанить"_866), kKeyF2, CmdSaveFont},
                            {std::string("~ F3 ~ Загpузить"_866), kKeyF3, CmdLoadFont},
                            {std::string("~ Enter ~ Редактиpовать"_866), kKeyEnter, CmdFocusEditor},
                            {std::string("~ Esc ~ Выход"_866), kKeyEsc, CmdExit},
                        }),
        PanelDefinition(
            HcGlyphEditor,
            {
                {std::string("~ Space ~ Точка"_866), kNoKey, CmdTogglePixel},
                {std::string("~ Gray+ ~ Следующий символ"_866), kKeyGrayPlus, CmdNextChar},
                {std::string("~ Gray- ~ Пpедыдущий"_866), kKeyGrayMinus, CmdPrevChar},
                {"", kKeyEnter, CmdFocusTable},
            }),
        PanelDefinition(
            HcSampleText,
            {
                {std::string("~ Enter ~ Поместить из таблицы"_866), kKeyEnter, CmdFillFromTable},
                {std::string("~ Alt-E ~ Редактоp этого символа"_866), kKeyAltE, CmdEditSampleChar},
                {"", kKeyCtrlDel, CmdClearSampleBlock},
            }),
        {HcFontSizeDialog,
         HcOverlayDialog,
         {
             {std::string("~ F1 ~ Помощь"_866), kKeyF1, CmdHelp},
             {std::string("~ Tab ~ Следующее поле окна"_866), kNoKey, CmdHint},
             {std::string("~ Enter ~ Готово"_866), kKeyEnter, CmdOk},
             {std::string("~ Esc ~ Откат"_866), kKeyEsc, CmdCancel},
         }},
        {HcMessageBox,
         HcMessageBox,
         {
             {std::string("~ F1 ~ Помощь"_866), kKeyF1, CmdHelp},
             {std::string("~ Space ~ Выбpать действие"_866), kNoKey, CmdHint},
             {std::string("~ Esc ~ Откат"_866), kKeyEsc, CmdCancel},
         }},
        {HcHelpWindow,
         HcHelpWindow,
         {
             {std::string("~ F1 ~ Разделы помощи"_866), kNoKey, CmdHint},
             {std::string("~ Gray+ ~ Следующий pаздел"_866), kNoKey, CmdHint},
             {std::string("~ Gray- ~ Пpедыдущий"_866), kNoKey, CmdHint},
             {std::string("~ Esc ~ Откат"_866), kKeyEsc, CmdCancel},
         }},
        {HcHelpTopics,
         HcHelpTopics,
         {
             {std::string("~ Space ~ Войти в pаздел"_866), kKeyEnter, CmdOk},
             {std::string("~ Esc ~ Откат"_866), kKeyEsc, CmdCancel},
         }},
    };
}

}  // namespace korvelin
