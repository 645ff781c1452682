// The view inside the help window: one topic at a time, scrolled by lines and pages.
#pragma once

#include <cstdint>
#include <memory>

#include "help/help_catalog.h"
#include "platform/toolkit/view.h"

namespace tk {
class Program;
}

namespace korvelin {

// Shows the lines of the topic from `TopLine()` on, each after one blank, "~" switching between
// the normal and the highlighted colour. The arrow and page keys scroll, Gray+ and Gray- (or
// Right and Left) step through the index, F1 opens the topic list. Its data is the help context
// whose topic it shows first. The topic list runs in `program`'s desktop.
class HelpViewer : public tk::View {
  public:
    HelpViewer(tk::Rect bounds, tk::Program& program, std::unique_ptr<HelpCatalog> catalog);

    std::size_t DataSize() const override { return sizeof(std::uint16_t); }
    void SetData(tk::DataReader& in) override;
    void Draw() override;
    bool HandleEvent(tk::Event& event) override;

    // Loads the topic of `context` from the top and puts its title into the window's title bar.
    void ShowTopic(std::uint16_t context);
    // Brings `line` to the first row, as far as the topic reaches: the last page ends with the
    // topic's last line, and a topic shorter than the view does not scroll.
    void ScrollTo(int line);
    // Shows the topic of index entry `entry`, stepping over a separator in the direction of the
    // step; a step out of the index does nothing.
    void GoToEntry(int entry);
    // Runs the list of all topics and shows the one chosen there.
    void ShowTopicList();

    int TopLine() const { return topLine_; }
    int CurrentEntry() const { return currentEntry_; }

  private:
    int LineCount() const;
    void DrawLine(int row);

    tk::Program& program_;
    std::unique_ptr<HelpCatalog> catalog_;
    std::unique_ptr<TopicText> topic_;
    int topLine_ = 0;
    int currentEntry_ = 0;
};

}  // namespace korvelin
