/*
 * Shows one topic at a time and moves between topics by help context or by index entry. Each
 * change of topic goes through ShowTopic, which loads the text, resets the scroll position, titles
 * the owning window and records the current entry. HandleEvent turns keys and the wheel into calls
 * of ScrollTo, GoToEntry or ShowTopicList and redraws afterwards, since those methods change state
 * without drawing this view. The view owns the catalog; the topic list only borrows a pointer to
 * it.
 */
#include "help/help_viewer.h"

#include <string>
#include <utility>

#include "dialogs/run_dialog.h"
#include "help/help_dialog.h"
#include "help/help_line.h"
#include "help/topic_list_view.h"
#include "platform/pc/cp866.h"
#include "platform/toolkit/key_codes.h"
#include "platform/toolkit/window.h"
#include "ui/commands.h"

namespace korvelin {

using namespace cp866::literals;

namespace {

// The topic list lies over the right half of the help window.
tk::Rect TopicListBounds(tk::Rect helpWindow) {
    constexpr int kSideInset = 13;
    constexpr int kRowInset = 2;
    constexpr int kShiftRight = 17;
    // A help window over columns 7 to 72 and rows 2 to 22 shrinks to columns 20 to 59 and rows 4
    // to 20, and the shift then puts the list at columns 37 to 76.
    return tk::Rect(helpWindow.a.x + kSideInset, helpWindow.a.y + kRowInset,
                    helpWindow.b.x - kSideInset, helpWindow.b.y - kRowInset)
        .Moved(kShiftRight, 0);
}

}  // namespace

HelpViewer::HelpViewer(tk::Rect bounds, tk::Program& program, std::unique_ptr<HelpCatalog> catalog)
    : tk::View(bounds), program_(program), catalog_(std::move(catalog)) {
    SetOption(tk::ViewOption::Selectable, true);
    SetEventMask(GetEventMask() | tk::kMouseWheelEvents);
}

void HelpViewer::SetData(tk::DataReader& in) {
    ShowTopic(in.Next<std::uint16_t>());
}

void HelpViewer::ShowTopic(std::uint16_t context) {
    topic_.reset();
    HelpTopic loaded = LoadTopic(*catalog_, context);
    topic_ = std::move(loaded.text);
    // ScrollTo measures against topic_, so the new text has to be in place first. A record that
    // could not be read counts as zero lines and leaves the top at 0.
    ScrollTo(0);
    if (auto* window = dynamic_cast<tk::Window*>(Owner())) {
        window->SetTitle(loaded.entry != nullptr ? loaded.entry->title : std::string());
    }
    if (loaded.entry != nullptr) {
        currentEntry_ = static_cast<int>(catalog_->IndexOf(*loaded.entry).value_or(0));
    }
}

int HelpViewer::LineCount() const {
    return topic_ != nullptr ? static_cast<int>(topic_->lines.size()) : 0;
}

void HelpViewer::ScrollTo(int line) {
    if (line + Height() >= LineCount()) {
        line = LineCount() - Height();
    }
    topLine_ = line < 0 ? 0 : line;
}

void HelpViewer::GoToEntry(int entry) {
    const int count = static_cast<int>(catalog_->EntryCount());
    const auto inIndex = [count](int i) { return i >= 0 && i < count; };
    if (!inIndex(entry)) {
        return;
    }
    if (catalog_->EntryAt(static_cast<std::size_t>(entry)).separator) {
        // With entry 4 shown and a separator at 5, a step to 5 lands on 6. If 6 is a separator as
        // well, or lies past the index, the current topic stays.
        entry += entry > currentEntry_ ? 1 : -1;
        if (!inIndex(entry) || catalog_->EntryAt(static_cast<std::size_t>(entry)).separator) {
            return;
        }
    }
    ShowTopic(catalog_->EntryAt(static_cast<std::size_t>(entry)).context);
}

void HelpViewer::ShowTopicList() {
    if (Owner() == nullptr) {
        return;
    }
    auto window = std::make_unique<HelpDialog>(TopicListBounds(Owner()->GetBounds()),
                                               std::string("Разделы"_866));
    window->SetHelpCtx(HcHelpTopics);
    // Over the frame's side columns, from the row under the first frame line to two rows above
    // the bottom.
    const tk::Rect extent = window->GetExtent();
    window->Insert(std::make_unique<TopicListView>(
        tk::Rect(extent.a.x, extent.a.y + 2, extent.b.x, extent.b.y - 1)));
    tk::DataRecord record(TopicListData{catalog_.get(), static_cast<std::uint16_t>(currentEntry_)});
    // The record is read back only after CmdOk; another result leaves topic and scroll position
    // alone. Choosing the entry already shown loads it again from its first line.
    if (RunDialogInPlace(program_, std::move(window), &record) == CmdOk) {
        GoToEntry(record.Field<TopicListData>(0)->entry);
    }
}

void HelpViewer::Draw() {
    for (int row = 0; row < Height(); ++row) {
        DrawLine(row);
    }
}

void HelpViewer::DrawLine(int row) {
    const std::uint8_t normal = MapColor(help_color::kText);
    tk::DrawBuffer buffer;
    buffer.FillCells(0, ' ', normal, Width());
    const int line = topLine_ + row;
    // A missing topic has a line count of 0, so this test also keeps topic_ from being
    // dereferenced when null. Rows past the text and empty lines stay blank.
    if (line < LineCount() && topic_->lines[static_cast<std::size_t>(line)].has_value()) {
        const std::string shown =
            " " + ExpandHelpLine(*topic_->lines[static_cast<std::size_t>(line)]);
        buffer.PutHighlightedText(0, shown, normal, MapColor(help_color::kHighlight));
    }
    WriteLine(0, row, Width(), 1, buffer);
}

bool HelpViewer::HandleEvent(tk::Event& event) {
    // The wheel scrolls the text a line a notch.
    if (event.what == tk::EventKind::MouseWheel) {
        ScrollTo(topLine_ + event.mouse.wheel);
        DrawView();
        event.Clear();
        return true;
    }
    if (tk::View::HandleEvent(event) || event.what != tk::EventKind::KeyDown) {
        return false;
    }
    switch (event.keyCode) {
        case tk::kKeyUp:
            ScrollTo(topLine_ - 1);
            break;
        case tk::kKeyDown:
            ScrollTo(topLine_ + 1);
            break;
        case tk::kKeyPgUp:
            ScrollTo(topLine_ - Height() + 1);
            break;
        case tk::kKeyPgDn:
            ScrollTo(topLine_ + Height() - 1);
            break;
        case tk::kKeyCtrlPgUp:
            ScrollTo(0);
            break;
        case tk::kKeyCtrlPgDn:
            // Negative for a topic shorter than the view, which ScrollTo turns into 0.
            ScrollTo(LineCount() - Height());
            break;
        case tk::kKeyGrayMinus:
        case tk::kKeyLeft:
            GoToEntry(currentEntry_ - 1);
            break;
        case tk::kKeyGrayPlus:
        case tk::kKeyRight:
            GoToEntry(currentEntry_ + 1);
            break;
        case tk::kKeyF1:
            ShowTopicList();
            break;
        default:
            return false;
    }
    DrawView();
    // The key stays in the event: nothing else in the window acts on these keys.
    return true;
}

}  // namespace korvelin
