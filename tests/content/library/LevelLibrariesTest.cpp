/*
 * Runs the same tests over the card level and player level libraries. Each test loads an unsorted
 * level list and checks the order by xp, the step to the next level, and that the order follows
 * the loaded document. The fixture is a template over the library type and takes the document key
 * from the library itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/CharLevelLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "content/library/UserLevelLibrary.h"

namespace kestrune::testing {
namespace {

// Card levels and player levels order themselves alike.
template <class TLibrary>
class LevelLibrariesTest : public ::testing::Test {
protected:
    // Name() doubles as the document key, so one level text serves both libraries.
    void LoadLevels(const std::string& levels) {
        library_.Load(ParseContentDocument("{\"" + library_.Name() + "\":" + levels + "}"));
    }

    template <class TLevels>
    static std::vector<std::int32_t> IdsOf(const TLevels& levels) {
        std::vector<std::int32_t> ids;
        for (const auto* level : levels) ids.push_back(level->id);
        return ids;
    }

    TLibrary library_;
};

using LevelLibraries = ::testing::Types<CharLevelLibrary, UserLevelLibrary>;
TYPED_TEST_SUITE(LevelLibrariesTest, LevelLibraries);

constexpr const char* kLevels =
    R"([{"id":3,"xp":300},{"id":1,"xp":0},{"id":4,"xp":900},{"id":2,"xp":100}])";

TYPED_TEST(LevelLibrariesTest, OrderedByXpSortsACopyAndLeavesTheDocumentOrder) {
    // In a typed test the fixture is a dependent base class, so its members are reached through
    // this->.
    this->LoadLevels(kLevels);

    EXPECT_EQ(this->IdsOf(this->library_.OrderedByXp()), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(this->library_.EnumerateItems()[0].id, 3);
}

TYPED_TEST(LevelLibrariesTest, GetNextGivesTheLevelAfterTheCurrentOneOrNullAtTheLast) {
    this->LoadLevels(kLevels);
    struct Case {
        std::int32_t current;
        std::int32_t next;  // 0 for null
    };
    // The argument works as an index into the xp order, where ids 1 to 4 sit at 0 to 3. So 3 gives
    // id 4, and 4 or more is past the end and gives null.
    const Case cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 0}, {100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const auto* next = this->library_.GetNext(c.current);
        EXPECT_EQ(next == nullptr ? 0 : next->id, c.next);
    }
    EXPECT_THROW(this->library_.GetNext(-1), std::out_of_range);
}

TYPED_TEST(LevelLibrariesTest, ANewDocumentIsSortedAfresh) {
    this->LoadLevels(kLevels);
    // Reads the order before reloading, so that an order remembered from the first document would
    // show up below.
    ASSERT_EQ(this->library_.OrderedByXp().size(), 4u);

    this->LoadLevels(R"([{"id":8,"xp":50},{"id":7,"xp":10}])");
    EXPECT_EQ(this->IdsOf(this->library_.OrderedByXp()), (std::vector<std::int32_t>{7, 8}));
    // Index 2 held id 3 in the first document; the new one has two levels, so there is nothing
    // there.
    EXPECT_EQ(this->library_.GetNext(2), nullptr);

    this->library_.Clear();
    EXPECT_TRUE(this->library_.OrderedByXp().empty());
}

}  // namespace
}  // namespace kestrune::testing
