/*
 * Checks that a sorted collection orders its items by the comparison type it is given, refuses an
 * item that compares equal to one it holds, and finds items by the same comparison. One test uses
 * a struct with a three-level order, the other plain strings, which also supply the text that
 * ItemText returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/collections/sorted_collection.h"

namespace tktest {
namespace {

struct Entry {
    std::string name;
    bool directory = false;
};

// Files by name, then directories by name, then "..", as a file list shows them.
struct EntryOrder {
    int operator()(const Entry& a, const Entry& b) const {
        const auto rank = [](const Entry& e) { return e.name == ".." ? 2 : e.directory ? 1 : 0; };
        // Equal names compare equal before the ranks are looked at, so a file "SUB" counts as a
        // duplicate of a directory "SUB". Otherwise rank decides first: a file against ".." gives
        // 0 - 2, which is negative.
        if (a.name == b.name) {
            return 0;
        }
        if (rank(a) != rank(b)) {
            return rank(a) - rank(b);
        }
        return a.name < b.name ? -1 : 1;
    }
};

TEST(SortedCollectionTest, KeepsItsOrderAndRejectsDuplicates) {
    tk::SortedCollection<Entry, EntryOrder> entries;
    EXPECT_TRUE(entries.Insert({"..", true}));
    EXPECT_TRUE(entries.Insert({"SUB", true}));
    EXPECT_TRUE(entries.Insert({"B.FNT"}));
    EXPECT_TRUE(entries.Insert({"A.FNT"}));
    EXPECT_FALSE(entries.Insert({"B.FNT"}));
    EXPECT_FALSE(entries.Insert({"SUB", false})) << "equal by the comparison";

    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A.FNT", "B.FNT", "SUB", ".."}));
    EXPECT_EQ(entries.Search({"SUB", true}), 2u);
    EXPECT_EQ(entries.Search({"C.FNT"}), std::nullopt);
    EXPECT_EQ(entries.ItemText(0), "") << "entries are not text";
}

struct ByText {
    int operator()(const std::string& a, const std::string& b) const { return a.compare(b); }
};

TEST(SortedCollectionTest, TextItemsAreTheirOwnText) {
    tk::SortedCollection<std::string, ByText> words;
    words.Insert("pear");
    words.Insert("apple");
    EXPECT_EQ(words.Count(), 2u);
    EXPECT_EQ(words.ItemText(0), "apple");
    // An index past the end, here 5 with two items, gives empty text.
    EXPECT_EQ(words.ItemText(5), "");
}

}  // namespace
}  // namespace tktest
