#include "dialogs/message_box.h"

#include <array>
#include <memory>
#include <string>

#include "dialogs/app_dialog.h"
#include "dialogs/box_button.h"
#include "dialogs/message_layout.h"
#include "dialogs/run_dialog.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/static_text.h"
#include "ui/commands.h"

namespace korvelin {

namespace {

using namespace cp866::literals;

constexpr std::uint16_t kKindMask = 0x0003;

// Indexed by the kind.
constexpr std::array<std::string_view, 4> kTitles = {"Сообщение"_866, "Ошибка"_866,
                                                     "Инфоpмация"_866, "Подтвеpждение"_866};

struct ButtonKind {
    std::uint16_t flag;
    std::string_view text;
    std::uint16_t command;
};

// From the rightmost button to the leftmost, the order in which they are placed. The blanks
// on both sides of "Да" and "Нет" belong to their texts.
constexpr std::array<ButtonKind, 4> kButtons = {{
    {mbCancel, "Откат"_866, CmdCancel},
    {mbContinue, "Пpодолжить"_866, CmdOk},
    {mbNo, " Нет "_866, CmdNo},
    {mbYes, " Да "_866, CmdYes},
}};

// A button is its text with two columns on either side: its box and a blank.
constexpr int kButtonPadding = 4;
constexpr int kButtonHeight = 3;
// Where the static text starts inside the box, and how far its area stays from the sides and the
// bottom.
constexpr int kTextLeft = 2;
constexpr int kTextTop = 2;
constexpr int kTextRightMargin = 2;
constexpr int kTextBottomMargin = 3;

int ButtonWidth(const ButtonKind& button) {
    return static_cast<int>(button.text.size()) + kButtonPadding;
}

int ButtonsWidth(std::uint16_t flags) {
    int width = 0;
    for (const ButtonKind& button : kButtons) {
        if ((flags & button.flag) != 0) {
            width += ButtonWidth(button);
        }
    }
    return width;
}

}  // namespace

std::uint16_t MessageBox(tk::Program& program, std::string_view text, std::uint16_t flags) {
    const MessageLayout layout = LayOutMessage(text, ButtonsWidth(flags));
    const int width = layout.width;
    const int height = layout.height;
    auto box = std::make_unique<AppDialog>(tk::Rect(0, 0, width, height),
                                           std::string(kTitles[flags & kKindMask]));
    box->Insert(std::make_unique<tk::StaticText>(
        tk::Rect(kTextLeft, kTextTop, width - kTextRightMargin, height - kTextBottomMargin),
        layout.displayText));

    // Each button goes behind the ones placed before it, but in front of the frame, so that the
    // views lie from left to right and Tab moves to the right.
    tk::View& frame = *box->GetFrame();
    BoxButton* leftmost = nullptr;
    int right = width - 1;
    for (const ButtonKind& button : kButtons) {
        if ((flags & button.flag) == 0) {
            continue;
        }
        const int left = right - ButtonWidth(button);
        leftmost =
            &box->InsertBefore(std::make_unique<BoxButton>(
                                   tk::Rect(left, height - kButtonHeight, right, height),
                                   std::string(button.text), button.command, tk::kButtonNormal),
                               frame);
        right = left;
    }
    if (leftmost != nullptr) {
        leftmost->Select();
    }
    box->SetHelpCtx(HcMessageBox);
    return RunDialogCentred(program, std::move(box), nullptr);
}

}  // namespace korvelin
