/*
 * Checks a collection that keeps several values under each key. Enumeration walks the keys in
 * ascending order and the values of a key in the order they were added. The tests cover adding,
 * access to the stored lists, missing keys and positions, and removal.
 */
#include "core/utils/collections/SortedMultiValueList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::utils::collections {
namespace {

using List = SortedMultiValueList<int, std::string>;

std::vector<std::string> Enumerate(const List& list) { return {list.begin(), list.end()}; }

TEST(SortedMultiValueListTest, GroupsValuesUnderSortedKeysInTheOrderAdded) {
    List list;
    list.Add(5, "five-a");
    list.Add(1, "one");
    list.Add(5, "five-b");
    list.Add(3, "three");
    // Count gives the number of keys, so four added values count as three.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ValuesCount(5), 2);
    EXPECT_EQ(Enumerate(list), (std::vector<std::string>{"one", "three", "five-a", "five-b"}));
    // A second pass starts again at the first key.
    EXPECT_EQ(Enumerate(list), (std::vector<std::string>{"one", "three", "five-a", "five-b"}));
}

TEST(SortedMultiValueListTest, TryGetValuesHandsOutTheCollectionsOwnList) {
    List list;
    list.Add(2, "a");
    list.Add(2, "b");
    std::vector<std::string>* values = nullptr;
    ASSERT_TRUE(list.TryGetValues(2, values));
    EXPECT_EQ(*values, (std::vector<std::string>{"a", "b"}));
    // The pointer leads into the collection, so this changes the stored list without going through
    // Add.
    values->push_back("c");
    EXPECT_EQ(list.ValuesCount(2), 3);
    values->clear();  // an emptied list is passed over
    list.Add(4, "d");
    // Key 2 now has an empty list, which the enumeration must step over to reach "d".
    EXPECT_EQ(Enumerate(list), std::vector<std::string>{"d"});
}

TEST(SortedMultiValueListTest, AbsentKeysAndPositions) {
    List list;
    list.Add(1, "one");
    std::vector<std::string>* values = nullptr;
    // Despite its name it throws for a missing key instead of returning false.
    EXPECT_THROW(list.TryGetValues(7, values), std::out_of_range);
    EXPECT_THROW(list.ValuesCount(7), std::out_of_range);
    EXPECT_FALSE(list.ContainsKey(7));
    // Removing a missing key is a no-op, whereas a bad position throws.
    list.Remove(7);
    EXPECT_EQ(list.Count(), 1);
    // With one key the only valid position is 0; these are its two neighbours.
    for (const int id : {-1, 1}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(list.RemoveAt(id), std::out_of_range);
        EXPECT_EQ(list.Count(), 1);
    }
}

TEST(SortedMultiValueListTest, RemovingTakesAKeyWithAllItsValues) {
    List list;
    for (const int key : {3, 1, 2, 1}) list.Add(key, std::to_string(key));
    // Positions count the sorted keys, not the order of adding: 3, 1, 2, 1 is stored as 1, 2, 3.
    list.RemoveAt(0);  // key 1, both values
    EXPECT_FALSE(list.ContainsKey(1));
    EXPECT_EQ(Enumerate(list), (std::vector<std::string>{"2", "3"}));
    list.Remove(3);
    EXPECT_EQ(Enumerate(list), std::vector<std::string>{"2"});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Enumerate(list).empty());
}

}  // namespace
}  // namespace vornhald::utils::collections
