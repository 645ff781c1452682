// A list box: a list viewer over a collection that it owns, showing each item's text.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/toolkit/collections/collection.h"
#include "platform/toolkit/list_viewer.h"

namespace tk {

// The list box's data: the index of the focused item.
struct ListBoxData {
    std::int16_t focused = 0;
};

class ListBox : public ListViewer {
  public:
    ListBox(Rect bounds, int columns);

    // Destroys the old collection, shows the new one and focuses its first item.
    void NewList(std::unique_ptr<Collection> list);
    const Collection* List() const { return list_.get(); }

    std::string GetText(int item, std::size_t maxLength) const override;

    std::size_t DataSize() const override;
    void GetData(DataWriter& out) override;
    void SetData(DataReader& in) override;

  private:
    std::unique_ptr<Collection> list_;
};

}  // namespace tk
