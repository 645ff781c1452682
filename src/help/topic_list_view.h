// The view inside the topic list window: every entry of the help index, the chosen one marked.
#pragma once

#include <cstdint>

#include "help/help_catalog.h"
#include "platform/toolkit/view.h"

namespace korvelin {

// What the topic list hands in and out: the index it shows and the entry selected in it.
struct TopicListData {
    const HelpCatalog* catalog = nullptr;
    std::uint16_t entry = 0;
};

// Separators are drawn as a thin line and cannot be selected; Space and Enter (which the status
// line turns into CmdOk) choose the selected topic, Esc keeps the one that was shown.
class TopicListView : public tk::View {
  public:
    explicit TopicListView(tk::Rect bounds);

    // The index and the selected entry, in the layout of a pointer and a 16-bit word.
    std::size_t DataSize() const override { return 6; }
    void GetData(tk::DataWriter& out) override;
    void SetData(tk::DataReader& in) override;
    void Draw() override;
    bool HandleEvent(tk::Event& event) override;

    // Selects entry `entry`, kept inside the index; a move onto a separator goes one entry
    // further in its direction. The list scrolls to keep the selection in view.
    void SelectTopicItem(int entry);

  private:
    bool HandleMouse(tk::Event& event);
    int EntryCount() const;
    bool IsSeparator(int entry) const;

    const HelpCatalog* catalog_ = nullptr;
    int selected_ = 0;
    int topItem_ = 0;
};

}  // namespace korvelin
