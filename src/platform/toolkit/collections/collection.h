// Collections: lists of items that a list box can count and show, one text per item.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tk {

class Collection {
  public:
    virtual ~Collection() = default;
    virtual std::size_t Count() const = 0;
    // The text a list shows for the item; items without a text of their own show none, and a
    // list box over them names them through its own text hook.
    virtual std::string ItemText(std::size_t index) const = 0;
};

// Strings in the order they were added.
class StringCollection : public Collection {
  public:
    StringCollection() = default;
    explicit StringCollection(std::vector<std::string> items) : items_(std::move(items)) {}

    std::size_t Count() const override { return items_.size(); }
    std::string ItemText(std::size_t index) const override {
        return index < items_.size() ? items_[index] : std::string();
    }
    const std::string& At(std::size_t index) const { return items_.at(index); }
    void Add(std::string item) { items_.push_back(std::move(item)); }

  private:
    std::vector<std::string> items_;
};

}  // namespace tk
