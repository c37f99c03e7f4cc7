/*
 * Checks what a finished share causes: server requests, the local share record, analytics events
 * and the caller's callback. The windows and the share sheet are doubles that keep the
 * controller's callbacks, so a test decides when a share ends and which package it went to. A
 * share therefore runs in two steps: a Share...Done call opens the window, then Report delivers
 * the outcome. Rewards are limited twice, by a daily count common to cards and battles and by the
 * lists of ids already shared.
 */
#include "player/ShareController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/drops/Drops.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/json/FieldSerializer.h"
#include "player/IShareSheet.h"
#include "player/IShareWindows.h"
#include "player/OfferTestDoubles.h"
#include "player/SessionControllersFixture.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseChar.h"
#include "support/CardRecord.h"

namespace kestrune {
namespace {

using Sent = std::vector<std::string>;

// Keeps each share window's report until the test makes it.
class PendingShareWindows : public IShareWindows {
public:
    // One opened window: its images, left before right for a battle, and the callback that
    // completes the share when called.
    struct Shown {
        std::vector<std::string> images;
        std::function<void(const std::string&)> onShared;
    };

    void SetShareController(ShareController* shareController) override {
        registered = shareController;
    }
    void ShowShareOneCharacter(const std::string& image, std::shared_ptr<Drops>, engine::Transform*,
                               ShareController&,
                               std::function<void(const std::string&)> onShared) override {
        shown.push_back({{image}, std::move(onShared)});
    }
    void ShowShareConfrontationCharacters(
        const std::string& leftImage, const std::string& rightImage, std::shared_ptr<Drops>,
        engine::Transform*, ShareController&,
        std::function<void(const std::string&)> onShared) override {
        shown.push_back({{leftImage, rightImage}, std::move(onShared)});
    }
    void ShowShareLoader(std::shared_ptr<Drops> drops,
                         std::shared_ptr<engine::Texture2D>) override {
        loaders.push_back(std::move(drops));
    }

    // The last window reports that the player shared to `packageName` (empty: to nobody).
    void Report(const std::string& packageName) { shown.back().onShared(packageName); }

    // Set by the controller itself: it registers on construction and passes null on destruction.
    ShareController* registered = nullptr;
    std::vector<Shown> shown;
    std::vector<std::shared_ptr<Drops>> loaders;
};

// Stands in for the native share sheet. The screenshot callback runs at once, while the completion
// callback is kept in `finish`, so a test can look at the state between the two.
class RecordingShareSheet : public IShareSheet {
public:
    engine::Transform* ShareParent() const override { return nullptr; }
    void SetShareContentActive(bool active) override { contentActive = active; }
    void NativeShareWithScreenshot(
        const std::string& title, const std::string& message,
        std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
        std::function<void(const std::string&)> onDone) override {
        shares.push_back(title + "|" + message);
        // A null texture is enough here, as the loader double ignores its texture argument.
        onTextureCreate(nullptr);
        finish = std::move(onDone);
    }

    bool contentActive = false;
    std::vector<std::string> shares;
    std::function<void(const std::string&)> finish;
};

// Two rewarded shares a day.
class ShareControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        TimeUtil::Reset();
        // The controller is not handed this library, yet the limit of 2 decides which shares are
        // rewarded, so it is loaded before Make.
        control.Load(LibrariesData::Parse(
            R"({"control":{"client":{"shareDropCountPerDay":2}},"locale":{}})"));
        windows = std::make_shared<PendingShareWindows>();
        sheet = std::make_shared<RecordingShareSheet>();
        requests = std::make_shared<testing::RecordingShareRequests>();
        analytics = AnalyticsInto(logged);
        Make();
    }

    void TearDown() override {
        // The controller goes before the base fixture takes down the player it was built on.
        controller.reset();
        TimeUtil::Reset();
        SessionControllersTest::TearDown();
    }

    void Make() {
        // The old controller must be gone before the new one is built. With a plain assignment the
        // new one would register with the windows first, and the old one's destruction could then
        // set the registration back to null.
        controller.reset();
        controller =
            std::make_unique<ShareController>(player, windows, sheet, requests, analytics, nullptr);
    }

    // Imitates a new session: the local record is reloaded and a fresh controller is built on it,
    // which is the point where a change of day is noticed.
    void Restart() {
        testing::ReloadLocalRecord(*player);
        Make();
    }

    // The image name follows from the id ("a" gives "a.png"), so a test can tell which card a
    // window was given.
    static CharactersData::Character Card(const std::string& id) {
        return testsupport::CardRecord(id).LibId(7).Look("g-" + id, id + ".png").Card();
    }

    // Opens the one-card share of `id` and reports a share to `packageName`.
    void ShareCard(const std::string& id, const std::string& packageName = "com.chat") {
        controller->ShareCharacterDone(Card(id), std::make_shared<Drops>(), "collection",
                                       [this] { ++done; });
        windows->Report(packageName);
    }

    ControlLibrary control;
    std::shared_ptr<PendingShareWindows> windows;
    std::shared_ptr<RecordingShareSheet> sheet;
    std::shared_ptr<testing::RecordingShareRequests> requests;
    // Filled through `analytics` as events arrive; declared before it, so it is destroyed after
    // it.
    std::vector<json::Value> logged;
    std::shared_ptr<AnalyticsService> analytics;
    std::unique_ptr<ShareController> controller;
    int done = 0;
};

TEST_F(ShareControllerTest, OnlyTheDaysFirstSharesAreRewarded) {
    EXPECT_TRUE(controller->CanCharacterGetDrop("a"));
    ShareCard("a");
    EXPECT_FALSE(controller->CanCharacterGetDrop("a")) << "rewarded once";
    EXPECT_TRUE(controller->CanCharacterGetDrop("b"));
    ShareCard("b");
    ShareCard("c");
    // Each share sends questWeek.share, but only a rewarded one adds user.hackDrops. With the
    // limit of 2, "a" and "b" raise the count to 1 and 2, and "c" gets the quest request alone.
    EXPECT_EQ(requests->sent, (Sent{"questWeek.share", "user.hackDrops 9", "questWeek.share",
                                    "user.hackDrops 9", "questWeek.share"}));
    EXPECT_EQ(local().Share.Cards, (Sent{"a", "b", "c"})) << "the third is recorded all the same";
    EXPECT_EQ(local().Share.ShareCount, 2);
    EXPECT_FALSE(controller->CanCharacterGetDrop("d"));
    // Two card shares have used up the day, so a battle that was never shared is refused too.
    EXPECT_FALSE(controller->CanBattleGetDrop("battle"));
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(sync->IsDirty()) << "the share record is saved with the next upload";
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0]["event"], "ShareButtonEvent");
    EXPECT_EQ(logged[0]["place"], "collection");
    EXPECT_EQ(logged[0]["status"], "com.chat");
    EXPECT_EQ(windows->shown[0].images, (Sent{"a.png"})) << "the card's current look";
}

// The daily count starts again on the next day, but the list of shared cards is kept. On day two
// "a" is still listed, so it leaves the count at 0, and "b" raises it to 1.
TEST_F(ShareControllerTest, ACardSharedOnTwoDaysIsRewardedOnce) {
    ShareCard("a");
    AdvanceSeconds(86400);
    Restart();
    EXPECT_EQ(local().Share.ShareCount, 0) << "a session on the next day starts afresh";
    // The new session stamps the record with its own time, before anything is shared in it.
    EXPECT_EQ(local().Share.LastShareTimestamp, Now());
    requests->sent.clear();
    ShareCard("a");
    EXPECT_EQ(requests->sent, Sent{"questWeek.share"});
    EXPECT_EQ(local().Share.Cards, Sent{"a"});
    ShareCard("b");
    EXPECT_EQ(local().Share.ShareCount, 1);
}

TEST_F(ShareControllerTest, TheCountHoldsThroughARestartOnTheSameDay) {
    ShareCard("a");
    ShareCard("b");
    // From 12:00 to 13:00 the date stays the same, so the stored count of 2 still blocks a card
    // not shared before.
    AdvanceSeconds(3600);
    Restart();
    EXPECT_EQ(local().Share.ShareCount, 2);
    EXPECT_FALSE(controller->CanCharacterGetDrop("c"));
}

TEST_F(ShareControllerTest, AShareToNobodySendsAndRecordsNothing) {
    ShareCard("a", "");
    EXPECT_TRUE(requests->sent.empty());
    EXPECT_TRUE(local().Share.Cards.empty());
    EXPECT_EQ(local().Share.ShareCount, 0);
    EXPECT_TRUE(logged.empty());
    // The caller is called back even when nothing was shared, so it can go on either way.
    EXPECT_EQ(done, 1);
}

TEST_F(ShareControllerTest, ABattleShareIsRewardedOncePerBattle) {
    ResponseChar left;
    left.id = "l";
    left.currentGeneration.image = "left.png";
    ResponseChar right;
    right.id = "r";
    right.currentGeneration.image = "right.png";
    // Both rounds share battle "b1". The second still sends the quest request and logs its events,
    // but brings no drops and adds no second entry to Battles.
    for (int i = 0; i < 2; ++i) {
        controller->ShareBattleDone("b1", left, right, std::make_shared<Drops>(), "bet_result",
                                    [this] { ++done; });
        windows->Report("com.mail");
    }
    EXPECT_EQ(windows->shown[0].images, (Sent{"left.png", "right.png"}));
    EXPECT_EQ(requests->sent, (Sent{"questWeek.share", "user.hackDrops 10", "questWeek.share"}));
    EXPECT_EQ(local().Share.Battles, Sent{"b1"});
    EXPECT_EQ(done, 2);
    ASSERT_EQ(logged.size(), 4u) << "one event per card and share";
    EXPECT_EQ(logged[0]["character_id"], "l");
    EXPECT_EQ(logged[1]["character_id"], "r");
}

TEST_F(ShareControllerTest, TheScreenshotShareShowsTheLoaderAndPassesTheTargetOn) {
    EXPECT_EQ(windows->registered, controller.get());
    // Opening the share turns the share content on. The window's report is never made here, so the
    // null callback is not reached.
    controller->ShareCharacterDone(Card("a"), std::make_shared<Drops>(), "history", nullptr);
    EXPECT_TRUE(sheet->contentActive);
    std::string target = "<none>";
    const auto drops = std::make_shared<Drops>();
    controller->CallNativeShareWithScreenshot("Title", "Look", drops,
                                              [&](const std::string& name) { target = name; });
    EXPECT_EQ(sheet->shares, Sent{"Title|Look"});
    ASSERT_EQ(windows->loaders.size(), 1u);
    EXPECT_EQ(windows->loaders[0], drops);
    // The loader is already up, but the target must not be passed on until the sheet finishes,
    // which also turns the share content off.
    EXPECT_EQ(target, "<none>");
    sheet->finish("com.chat");
    EXPECT_EQ(target, "com.chat");
    EXPECT_FALSE(sheet->contentActive);

    controller.reset();
    EXPECT_EQ(windows->registered, nullptr);
}

}  // namespace
}  // namespace kestrune
