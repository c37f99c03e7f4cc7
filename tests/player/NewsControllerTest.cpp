/*
 * Checks which news items count as current, which of them pop up after entering the game and which
 * ids are remembered as read. A test loads library items from JSON before it makes the controller,
 * then feeds view records through UpdateViewDataNews, after which the lists of current items and
 * pop-ups are compared by id. Read ids live in the player's local record, and the dirty flag of
 * the sync object tells whether a change was marked for saving.
 */
#include "player/NewsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/library/NewsLibrary.h"
#include "player/SessionControllersFixture.h"

namespace kestrune {
namespace {

class NewsControllerTest : public testing::SessionControllersTest {
protected:
    // News 1..n from the caller's JSON items.
    void LoadNews(const std::string& items) { LoadLibrary(news, R"({"news":[)" + items + "]}"); }

    // Keeps the order of the list, so the comparisons check the order of the items as well as
    // their ids.
    static std::vector<std::int32_t> Ids(const std::vector<NewsController::NewsItem>& items) {
        std::vector<std::int32_t> ids;
        for (const auto& item : items) ids.push_back(item->id);
        return ids;
    }

    static ResponseUser::News View(std::int32_t id, std::int32_t count, std::int32_t stamp) {
        return {id, count, stamp};
    }

    NewsLibrary news;
};

TEST_F(NewsControllerTest, AnItemIsCurrentUntilItsEndSecond) {
    // The end second itself still counts: an item with dateActive equal to now is current, and one
    // that ended a second ago is not.
    const std::int32_t now = Now();
    LoadNews(R"({"id":1,"dateActive":)" + std::to_string(now) + R"(,"showLimit":5},)" +
             R"({"id":2,"dateActive":)" + std::to_string(now - 1) + R"(,"showLimit":5})");
    NewsController atEnd(player);
    EXPECT_EQ(Ids(atEnd.NewsActiveEvents()), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Ids(atEnd.NewsActive()), (std::vector<std::int32_t>{1}));

    AdvanceSeconds(1);
    // An empty merge brings no views, so item 1 drops out purely because now is one second past
    // its end.
    atEnd.UpdateViewDataNews({});
    EXPECT_TRUE(atEnd.NewsActiveEvents().empty());
    EXPECT_TRUE(atEnd.NewsActive().empty());
}

TEST_F(NewsControllerTest, ViewsAtTheLimitKeepTheItemInTheTabButNeverPopItUp) {
    const std::string end = std::to_string(Now() + 3600);
    LoadNews(R"({"id":1,"popupEnterGame":true,"dateActive":)" + end + R"(,"showLimit":3},)" +
             R"({"id":2,"popupEnterGame":true,"dateActive":)" + end + R"(,"showLimit":3})");
    NewsController controller(player);
    EXPECT_TRUE(controller.NewsShowAfterEnterGame().empty()) << "load fixes no pop-ups";

    // Three views reach the limit of 3. The view is ten days old, which leaves the limit and not a
    // recent view as the reason item 1 is held back.
    controller.UpdateViewDataNews({View(1, 3, Now() - 86400 * 10)});
    EXPECT_EQ(Ids(controller.NewsActiveEvents()), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Ids(controller.NewsActive()), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{2}));
}

TEST_F(NewsControllerTest, AnItemInItsCooldownDoesNotPopUp) {
    const std::string end = std::to_string(Now() + 86400 * 7);
    LoadNews(
        R"({"id":1,"popupEnterGame":true,"cooldown":86400,"dateActive":)" + end +
        R"(,"showLimit":10},)" + R"({"id":2,"popupEnterGame":true,"cooldown":86400,"dateActive":)" +
        end + R"(,"showLimit":10},)" + R"({"id":3,"popupEnterGame":false,"dateActive":)" + end +
        R"(,"showLimit":10},)" + R"({"id":4,"popupEnterGame":true,"cooldown":3600,"dateActive":)" +
        end + R"(,"showLimit":10})");
    NewsController controller(player);
    // Item 1 has waited 3600 of 86400 seconds and stays out of the pop-ups. Item 4 has waited 3600
    // of 3600, so a wait equal to the cooldown is enough. The cooldown has no effect on
    // NewsActive, which still lists both.
    controller.UpdateViewDataNews({View(1, 1, Now() - 3600), View(4, 1, Now() - 3600)});
    EXPECT_EQ(Ids(controller.NewsActive()), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{2, 4}))
        << "1 is an hour into a day's cooldown, 2 was never viewed, 3 never pops up, 4's "
           "cooldown just ended";
}

TEST_F(NewsControllerTest, OnlyTheFirstMergeWithCurrentNewsFixesThePopUps) {
    const std::string end = std::to_string(Now() + 3600);
    LoadNews(R"({"id":1,"popupEnterGame":true,"dateActive":)" + end + R"(,"showLimit":2},)" +
             R"({"id":2,"popupEnterGame":true,"dateActive":)" + end + R"(,"showLimit":2})");
    NewsController controller(player);
    controller.UpdateViewDataNews({});
    ASSERT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{1, 2}));

    // Item 1 reaches its limit of 2 and leaves NewsActive, but the pop-up list was fixed by the
    // first merge and is not worked out again.
    controller.UpdateViewDataNews({View(1, 2, Now())});
    EXPECT_EQ(Ids(controller.NewsActive()), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{1, 2}));

    // An id that is not in the list changes nothing; one that is, like 1 below, is taken out and
    // the rest stay.
    controller.UpdateNewsShowAfterEnterGame(7);
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{1, 2}));
    controller.UpdateNewsShowAfterEnterGame(1);
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{2}));
}

TEST_F(NewsControllerTest, AMergeWithoutCurrentNewsLeavesThePopUpsToComputeLater) {
    LoadNews(R"({"id":1,"popupEnterGame":true,"dateActive":)" + std::to_string(Now() + 60) +
             R"(,"showLimit":1})");
    NewsController controller(player);
    // One view of a limit of 1 leaves no current item, so this merge must not fix an empty pop-up
    // list for good.
    controller.UpdateViewDataNews({View(1, 1, Now())});
    EXPECT_TRUE(controller.NewsActive().empty());
    // The server counts the view again lower (another record): the pop-up list is still open.
    controller.UpdateViewDataNews({View(1, 0, Now() - 86400)});
    EXPECT_EQ(Ids(controller.NewsShowAfterEnterGame()), (std::vector<std::int32_t>{1}));
}

TEST_F(NewsControllerTest, ReadingNewsIsSavedOnlyTheFirstTime) {
    LoadNews(R"({"id":1},{"id":2})");
    // Written straight into the record, which does not set the dirty flag; the flag can then show
    // what AddToShown did.
    local().NewsData.Shown = {1};
    NewsController controller(player);
    controller.AddToShown(1);
    EXPECT_EQ(local().NewsData.Shown, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(sync->IsDirty()) << "an id already read is not saved again";

    EXPECT_FALSE(controller.IsShown(2));
    controller.AddToShown(2);
    EXPECT_TRUE(controller.IsShown(2));
    EXPECT_EQ(local().NewsData.Shown, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(sync->IsDirty());
}

TEST_F(NewsControllerTest, ClearingReadNewsDropsOnlyIdsWithoutALibraryItem) {
    LoadNews(R"({"id":1},{"id":3})");
    local().NewsData.Shown = {1, 2, 3, 4};
    NewsController controller(player);
    // Ids 2 and 4 have no library item and are removed, while 1 and 3 keep their order.
    controller.TryClearShown();
    EXPECT_EQ(local().NewsData.Shown, (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(sync->IsDirty());
}

TEST_F(NewsControllerTest, ClearingReadNewsThatAllExistSavesNothing) {
    LoadNews(R"({"id":1})");
    local().NewsData.Shown = {1};
    NewsController controller(player);
    // With nothing to remove the record stays unmarked, which avoids a needless save.
    controller.TryClearShown();
    EXPECT_EQ(local().NewsData.Shown, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(sync->IsDirty());
}

TEST_F(NewsControllerTest, WithoutANewsLibraryNothingIsCurrent) {
    NewsController controller(player);
    // A view of an id that has no library item is passed over and both lists stay empty.
    controller.UpdateViewDataNews({View(1, 0, 0)});
    EXPECT_TRUE(controller.NewsActiveEvents().empty());
    EXPECT_TRUE(controller.NewsShowAfterEnterGame().empty());
}

}  // namespace
}  // namespace kestrune
