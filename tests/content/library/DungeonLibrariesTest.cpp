/*
 * Checks dungeon, boss and dungeon element lookups on documents parsed from short JSON texts.
 * Available dungeons are filtered by a time window and by targeting, so those tests pass in a
 * fixed clock and a mocked targeting service and hold one of the two steady while varying the
 * other. The last group covers bundle references that are resolved on first read, where the order
 * of loading and reading decides the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/library/BossLibrary.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/IServerTimeSource.h"
#include "content/library/LibrariesData.h"
#include "content/library/MockTargetingService.h"
#include "core/library/BundleLibrary.h"

namespace kestrune::testing {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::Throw;

// A clock that stands still and counts how often it is asked.
class FixedServerTime : public IServerTimeSource {
public:
    explicit FixedServerTime(std::int32_t now) : now_(now) {}
    std::int32_t GetCachedServerTime() const override {
        ++reads;
        return now_;
    }
    // Mutable because the counting happens inside a const method.
    mutable int reads = 0;

private:
    std::int32_t now_;
};

std::vector<std::int32_t> IdsOf(const std::vector<DungeonLibItem*>& dungeons) {
    std::vector<std::int32_t> ids;
    for (const auto* dungeon : dungeons) ids.push_back(dungeon->id);
    return ids;
}

class AvailableDungeonsTest : public ::testing::Test {
protected:
    void Load(const std::string& dungeons) {
        library_.Load(LibrariesData::Parse(R"({"dungeon":)" + dungeons + "}"));
    }

    DungeonLibrary library_;
    // NiceMock keeps calls without an expectation from printing warnings.
    NiceMock<MockTargetingService> targeting_;
};

TEST_F(AvailableDungeonsTest, KeepsDungeonsWithoutWindowOrStrictlyInsideIt) {
    // Targeting passes for every dungeon, so the time window alone decides.
    ON_CALL(targeting_, IsPassed(_)).WillByDefault(Return(true));
    // Dungeon 2 is expected at every time tried, although its end of 50 has passed: with a start
    // of 0 the window does not limit it.
    Load(R"([
        {"id":1,"startDate":0,"endDate":0},
        {"id":2,"startDate":0,"endDate":50},
        {"id":3,"startDate":100,"endDate":200},
        {"id":4,"startDate":150,"endDate":300}
    ])");
    struct Case {
        std::int32_t now;
        std::vector<std::int32_t> expected;
    };
    // Both limits are exclusive. Dungeon 3, with 100 to 200, is available from 101 to 199, and
    // dungeon 4, with 150 to 300, is still there at 200 but gone at 300.
    const Case cases[] = {
        {99, {1, 2}},        {100, {1, 2}},  // the start itself is outside
        {101, {1, 2, 3}},    {151, {1, 2, 3, 4}},
        {199, {1, 2, 3, 4}}, {200, {1, 2, 4}},  // and so is the end
        {300, {1, 2}},
    };
    for (const auto& c : cases) {
        const FixedServerTime serverTime(c.now);
        EXPECT_EQ(IdsOf(library_.GetAvailableDungeons(targeting_, serverTime)), c.expected)
            << "at " << c.now;
        // One lookup reads the clock once, however many dungeons there are, so all of them are
        // judged at the same moment.
        EXPECT_EQ(serverTime.reads, 1);
    }
}

TEST_F(AvailableDungeonsTest, SkipsDungeonsWhoseOwnTargetingFails) {
    Load(R"([
        {"id":1,"targeting":[{"id":1,"data":{"all":true}}]},
        {"id":2,"targeting":[]},
        {"id":3,"targeting":[{"id":7}]}
    ])");
    auto dungeons = library_.EnumerateItems();
    // Ref matches by address, so each expectation holds just when the library passes that
    // dungeon's own targeting list and not a copy. This also tells apart lists with equal content.
    // WillOnce further demands exactly one call per dungeon.
    EXPECT_CALL(targeting_, IsPassed(::testing::Ref(dungeons[0].targeting))).WillOnce(Return(true));
    EXPECT_CALL(targeting_, IsPassed(::testing::Ref(dungeons[1].targeting)))
        .WillOnce(Return(false));
    EXPECT_CALL(targeting_, IsPassed(::testing::Ref(dungeons[2].targeting))).WillOnce(Return(true));

    EXPECT_EQ(IdsOf(library_.GetAvailableDungeons(targeting_, FixedServerTime(10))),
              (std::vector<std::int32_t>{1, 3}));
}

TEST_F(AvailableDungeonsTest, PassesTargetingErrorsOn) {
    Load(R"([{"id":1}])");
    ON_CALL(targeting_, IsPassed(_)).WillByDefault(Throw(std::invalid_argument("targeting")));
    // An error from targeting is not taken for a failed check, which would silently hide the
    // dungeon; it leaves the lookup unchanged.
    EXPECT_THROW(library_.GetAvailableDungeons(targeting_, FixedServerTime(10)),
                 std::invalid_argument);
}

TEST(DungeonLibItem, RarityScalesTakeTheFirstMatchingEntryOrZero) {
    // Each rarity is listed twice with different values, so 1.5 and 0.5 show that the first entry
    // wins over 9 and 7.
    const auto data = LibrariesData::Parse(R"({"dungeon":[{"id":1,
        "charRarityScales":[{"value":1.5,"charRarity":2},{"value":9,"charRarity":2}],
        "modifierRarityScales":[{"value":0.5,"modifierRarity":5},{"value":7,"modifierRarity":5}]
    }]})");
    const auto& dungeon = data->dungeon->front();
    EXPECT_FLOAT_EQ(dungeon.GetCharRarityScale(ECharacterRarityType::Rare), 1.5f);
    EXPECT_FLOAT_EQ(dungeon.GetCharRarityScale(ECharacterRarityType::Epic), 0);
    EXPECT_FLOAT_EQ(dungeon.GetModifierRarityScale(EModifierRarityType::Season), 0.5f);
    EXPECT_FLOAT_EQ(dungeon.GetModifierRarityScale(EModifierRarityType::Common), 0);
}

TEST(DungeonElementLibrary, FindsTheFirstElementThatListsACharacter) {
    DungeonElementLibrary library;
    // Character 11 is listed by both elements, and the earlier one is returned.
    library.Load(LibrariesData::Parse(R"({"dungeonElement":[
        {"id":1,"chars":[{"char":10},{"char":11}]},
        {"id":2,"chars":[{"char":11},{"char":12}]}
    ]})"));
    EXPECT_EQ(library.GetByCharacterId(11)->id, 1);
    EXPECT_EQ(library.GetByCharacterId(12)->id, 2);
    EXPECT_EQ(library.GetByCharacterId(13), nullptr);
}

// Dungeons and bosses load before the bundles of their document, so their bundle is looked up
// at the first read and the answer, even none, is kept.
class DeferredBundleTest : public ::testing::Test {
protected:
    // The bundle library is left unloaded here, so each test chooses when bundles become
    // available. Boss 2 names bundle 99, which this document does not have.
    void SetUp() override {
        document_ = LibrariesData::Parse(R"({
            "boss":[{"id":1,"bundle":21},{"id":2,"bundle":99}],
            "dungeon":[{"id":1,"bundle":11}],
            "bundle":[{"id":11,"title":"dungeon"},{"id":21,"title":"boss"}]
        })");
        bosses_.Load(document_);
        dungeons_.Load(document_);
    }

    std::shared_ptr<LibrariesData> document_;
    BossLibrary bosses_;
    DungeonLibrary dungeons_;
    vornhald::library::BundleLibrary bundles_;
};

TEST_F(DeferredBundleTest, IsLookedUpAtTheFirstRead) {
    auto& boss = *bosses_.GetItem(1);
    auto& dungeon = *dungeons_.GetItem(1);
    // Loading the bosses alone must not trigger the lookup. Here it would find no bundles, and
    // that answer would then be kept.
    EXPECT_FALSE(boss.Bundle.IsValueCreated());

    bundles_.Load(document_);

    EXPECT_EQ(boss.Bundle.Value(), bundles_.GetItem(21));
    EXPECT_EQ(dungeon.Bundle.Value(), bundles_.GetItem(11));
    EXPECT_TRUE(boss.Bundle.IsValueCreated());
}

TEST_F(DeferredBundleTest, KeepsAnAnswerOfNone) {
    auto& boss = *bosses_.GetItem(2);
    bundles_.Load(document_);
    EXPECT_EQ(boss.Bundle.Value(), nullptr);

    // Bundle 99 is added after the miss. Growing the vector can move its records, so the library
    // is loaded again before the next read. The boss still gives null because its earlier answer
    // stands.
    document_->bundle->push_back({});
    document_->bundle->back().id = 99;
    bundles_.Load(document_);
    EXPECT_EQ(boss.Bundle.Value(), nullptr);
}

// The bundle library moved on and freed the document of the found record.
TEST_F(DeferredBundleTest, LooksAgainWhenTheFoundRecordIsGone) {
    auto& boss = *bosses_.GetItem(1);
    // The test keeps no pointer to this document, so the next load on the bundle library lets it
    // go, and the boss's found record with it. Returning the remembered record would then be a
    // dangling pointer.
    bundles_.Load(LibrariesData::Parse(R"({"bundle":[{"id":21,"title":"old"}]})"));
    ASSERT_EQ(boss.Bundle.Value()->title, "old");
    bundles_.Load(LibrariesData::Parse(R"({"bundle":[{"id":21,"title":"new"}]})"));
    ASSERT_NE(boss.Bundle.Value(), nullptr);
    // Unlike an answer of none, a found record that has gone is looked up again by id, here 21, in
    // the current document.
    EXPECT_EQ(boss.Bundle.Value()->title, "new");
}

}  // namespace
}  // namespace kestrune::testing
