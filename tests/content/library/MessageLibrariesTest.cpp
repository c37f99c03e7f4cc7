/*
 * Tests the lookups of four libraries on small inline documents. Where several records match, the
 * one that comes first in the document is returned, and where none matches the result is null. The
 * news and tutorial lists are checked for their order, and the news list also for pointing at the
 * library's own records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/library/EFixedQuestType.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/NewsLibrary.h"
#include "content/library/NotificationLibrary.h"
#include "content/library/TutorialStepLibrary.h"

namespace kestrune::testing {
namespace {

// Follows each pointer unchecked, so the list must not hold null. Comparing ids makes a failure
// show readable numbers instead of addresses.
template <class TItem>
std::vector<std::int32_t> IdsOf(const std::vector<TItem*>& items) {
    std::vector<std::int32_t> ids;
    for (const auto* item : items) ids.push_back(item->id);
    return ids;
}

class NotificationLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records 1 and 3 share a name, and records 1 and 2 share text id 6, so a lookup that did
        // not stop at the first match would be noticed. Record 3 has no texts, which a search for
        // an unknown text id has to get past.
        library_.Load(LibrariesData::Parse(R"({"notificationMobile":[
            {"id":1,"name":"energy.full","text":[{"uniqId":5},{"uniqId":6}]},
            {"id":2,"name":"offline.3d","text":[{"uniqId":6},{"uniqId":7}]},
            {"id":3,"name":"energy.full","text":[]}
        ]})"));
    }

    NotificationLibrary library_;
};

TEST_F(NotificationLibraryTest, FindsTheFirstRecordOfAnIdentifierExactly) {
    struct Case {
        std::string identifier;
        NotificationLibItem* expected;
    };
    // The expected values are the library's own records, compared by address. A different case or
    // a trailing space is enough to find nothing.
    const Case cases[] = {
        {std::string(NotificationLibrary::ENERGY_FULL), library_.GetItem(1)},
        {NotificationLibrary::OfflineIdentifier(3), library_.GetItem(2)},
        {"Energy.Full", nullptr},
        {"energy.full ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(library_.GetItemByIdentifier(c.identifier), c.expected) << c.identifier;
    }
}

TEST_F(NotificationLibraryTest, FindsTheFirstRecordHoldingATextId) {
    EXPECT_EQ(library_.GetItemByUniqTextId(5)->id, 1);
    EXPECT_EQ(library_.GetItemByUniqTextId(6)->id, 1);
    EXPECT_EQ(library_.GetItemByUniqTextId(7)->id, 2);
    EXPECT_EQ(library_.GetItemByUniqTextId(8), nullptr);
}

TEST(NotificationLibrary, OfflineIdentifiersCarryTheDayCount) {
    EXPECT_EQ(NotificationLibrary::OfflineIdentifier(3), "offline.3d");
    EXPECT_EQ(NotificationLibrary::OfflineIdentifier(30), "offline.30d");
}

TEST(FixedQuestLibrary, FindsTheFirstRecordOfAType) {
    FixedQuestLibrary library;
    library.Load(LibrariesData::Parse(
        R"({"fixedQuest":[{"id":1,"type":2},{"id":2,"type":4},{"id":3,"type":2}]})"));
    // Record 1 has type 2, so this holds only while the enumerator equals 2; the line ties the
    // enum to the number used in the data.
    EXPECT_EQ(library.GetItemByType(static_cast<std::int32_t>(EFixedQuestType::SMHMakeBet))->id, 1);
    EXPECT_EQ(library.GetItemByType(4)->id, 2);
    EXPECT_EQ(library.GetItemByType(5), nullptr);
}

// Both lists are new lists of every record in document order, nothing filtered.
TEST(ListLookups, NewsAndTutorialStepsListEveryRecordInDocumentOrder) {
    const auto document = LibrariesData::Parse(R"({
        "news":[{"id":3},{"id":1},{"id":2}],
        "tutorialStep":[{"id":20},{"id":4,"trigger":{"typeId":0}},{"id":7}]
    })");
    NewsLibrary news;
    TutorialStepLibrary steps;
    news.Load(document);
    steps.Load(document);

    EXPECT_EQ(IdsOf(news.GetAllNewsLibItems()), (std::vector<std::int32_t>{3, 1, 2}));
    // Step 4 has a trigger type of 0 and the other two give no trigger at all, yet all three count
    // as active here.
    EXPECT_EQ(IdsOf(steps.GetAllActiveSteps()), (std::vector<std::int32_t>{20, 4, 7}));
    // The vector is new on each call, but its pointers lead to the library's own records and not
    // to copies.
    EXPECT_EQ(news.GetAllNewsLibItems().front(), &news.EnumerateItems().front());
}

}  // namespace
}  // namespace kestrune::testing
