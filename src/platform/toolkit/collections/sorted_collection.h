// A sorted collection: items kept in the order of a comparison, without duplicates.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/toolkit/collections/collection.h"

namespace tk {

// `Compare` is a function object that answers a negative number when its first item comes
// before the second, 0 when they are equal and a positive number when it comes after.
template <class T, class Compare>
requires std::invocable<const Compare&, const T&, const T&>
class SortedCollection : public Collection {
  public:
    explicit SortedCollection(Compare compare = Compare()) : compare_(std::move(compare)) {}

    std::size_t Count() const override { return items_.size(); }
    // The item itself when it is text, else nothing: a list box names such items itself.
    std::string ItemText(std::size_t index) const override {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return index < items_.size() ? std::string(std::string_view(items_[index]))
                                         : std::string();
        } else {
            return {};
        }
    }

    // Inserts the item in its place; an item equal to one already held is not added, and the
    // answer is then false.
    bool Insert(T item) {
        const std::size_t at = LowerBound(item);
        if (at < items_.size() && compare_(items_[at], item) == 0) {
            return false;
        }
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        return true;
    }

    // The index of the item that compares equal to `key`, if any.
    std::optional<std::size_t> Search(const T& key) const {
        const std::size_t at = LowerBound(key);
        if (at < items_.size() && compare_(items_[at], key) == 0) {
            return at;
        }
        return std::nullopt;
    }

    const T& At(std::size_t index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::size_t LowerBound(const T& key) const {
        std::size_t low = 0;
        std::size_t high = items_.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (compare_(items_[middle], key) < 0) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    Compare compare_;
    std::vector<T> items_;
};

}  // namespace tk
