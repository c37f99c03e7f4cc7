/*
 * Drives the level-up windows and the admin reward window over a small parsed library and checks
 * their texts, how they close and what follows. A test opens a window, lets its animation run out
 * with Settle, then reads or clicks nodes by path and settles again. Calls to the game controller
 * and the tutorial land in one log together with the "done" callback, so a single comparison
 * proves both content and order. Analytics events, errors and warnings are collected beside it.
 * These records last for a whole test, so a test that compares them over several cases has to
 * clear them in between.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "support/CardRecord.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/IChestRewardTutorial.h"
#include "ui/rewards/IRewardGameController.h"
#include "ui/rewards/LeveUpWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ResponseEvent;
using kestrune::ui::ChestBoxType;
using kestrune::ui::ChestRewardWindow;
using kestrune::ui::LeveUpWindow;

// Level 2 raises the cap from 10 to 12 and shortens regeneration by 60 s, with the brown
// chest; level 3 changes neither, with the gold chest; level 4 names a chest the client does
// not know.
constexpr const char* kLibrary = R"({
    "locale": {
        "shared": {"buttons": {"ok": "shared.buttons.ok"}},
        "windows": {
            "userLevelup": {"title": "windows.userLevelup.title",
                            "description": "windows.userLevelup.description",
                            "btn": "windows.userLevelup.btn"},
            "userLevelupInfo": {"title": "windows.userLevelupInfo.title",
                                "description": "windows.userLevelupInfo.description",
                                "titleReward": "windows.userLevelupInfo.titleReward",
                                "okBtn": "windows.userLevelupInfo.okBtn"},
            "adminReward": {"openBtn": "windows.adminReward.openBtn"},
            "characterLevelUpInfo": {"title": "windows.characterLevelUpInfo.title",
                                     "description": "{CardName} reached level {level}",
                                     "okBtn": "windows.characterLevelUpInfo.okBtn"},
            "chest": {"skip": "windows.chest.skip"}}},
    "userLevel": [
        {"id": 1, "xp": 0, "maxEnergy": 10, "energyAutoIncrementPeriod": 300, "artName": 1},
        {"id": 2, "xp": 10, "maxEnergy": 12, "energyAutoIncrementPeriod": 240, "artName": 1},
        {"id": 3, "xp": 20, "maxEnergy": 12, "energyAutoIncrementPeriod": 240, "artName": 3},
        {"id": 4, "xp": 30, "maxEnergy": 12, "energyAutoIncrementPeriod": 240, "artName": 9}]})";

// Parses the event from JSON instead of filling its fields. LevelUp(2, false) gives id "lv", type
// 11, status 1 and level 2; with drops, a "drop" list of one entry follows the level. Without
// drops the key is absent altogether, and that difference decides whether the window gets a chest
// row and a chest window after it.
ResponseEvent LevelUp(int level, bool withDrops) {
    const std::string drop = withDrops ? R"(, "drop": [{"id": 2, "currency2": 50}])" : "";
    return json::FromJson<ResponseEvent>(R"({"id": "lv", "type": 11, "status": 1, "level": )" +
                                         std::to_string(level) + drop + "}");
}

// What the window asks of the game controller and the tutorial, in order.
class Recording : public kestrune::ui::IRewardGameController,
                  public kestrune::ui::IChestRewardTutorial {
public:
    // Keeps a reference, so the vector must outlive this object. Sharing the vector with the test
    // is the point: the test's own "done" entry falls between the calls recorded here and shows
    // when the reward was given.
    explicit Recording(std::vector<std::string>& log) : log_(log) {}

    // The two destroy calls leave no log entry and drop both callbacks, so a caller would hear
    // neither success nor failure.
    void StartCharacterDestroy(const std::string&,
                               std::function<void(const kestrune::CharDestroyResponse&)>,
                               std::function<void()>) override {}
    void ModifierDestroy(std::int32_t, std::int32_t,
                         std::function<void(const kestrune::ModifierDestroyResponse&)>,
                         std::function<void()>) override {}
    void ShowFakeDrop(kestrune::EDropPlace place) override {
        log_.push_back("fake drop " + std::to_string(static_cast<int>(place)));
    }
    // The callback is dropped, so nothing that waits for this window to finish would go on. The
    // entry holds the screen type alone.
    void TryShowRateUsWindow(std::int32_t screenType, std::function<void()>) override {
        log_.push_back("rate us " + std::to_string(screenType));
    }
    void ActivateTrigger(std::int32_t trigger) override {
        log_.push_back("trigger " + std::to_string(trigger));
    }
    // These answers are fixed: no tutorial is running, and activating a trigger does not change
    // that. The triggers therefore show up in the log without altering how a window behaves
    // afterwards.
    bool IsPlaying() const override { return false; }
    std::int32_t PlayingStepTrigger() const override { return 0; }
    std::int32_t GetTriggerIdByStepId(std::int32_t) const override { return 0; }
    // Hands out a reference to a member, so a subscription is valid only while this object lives.
    // Nothing in this class raises the event.
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed_; }

private:
    std::vector<std::string>& log_;
    vornhald::Event<std::int32_t> completed_;
};

// Adds the level library, the recorder and a log listener to the general window scene. Tests
// either build the window themselves through Open, which passes the recorder in, or go through the
// manager, which is given no recorder.
class LevelUpWindowsTest : public GeneralWindowsTest {
protected:
    // The base must be set up first, because the manager, the UI factory and the locale used below
    // come from it. One parsed document feeds both libraries.
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        levels.Load(document);
        manager->Services().rewardUiFactory = uiFactory;
        // Nothing listens there: content downloads fail on this machine alone.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        // Registered last, so lines written while the libraries load are not collected. Errors and
        // exceptions share one list, warnings have their own, and other kinds of line are dropped.
        // The lambda captures the fixture, which is why the handle is kept for TearDown.
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning) warnings.push_back(text);
                if (type == engine::LogType::Error || type == engine::LogType::Exception) {
                    errors.push_back(text);
                }
            });
    }
    // The listener goes first: lines written while the base tears down then no longer reach the
    // fixture's vectors.
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        GeneralWindowsTest::TearDown();
    }

    // The level-up window as its opener makes it, through its show animation.
    LeveUpWindow* Open(const ResponseEvent& e) {
        engine::GameObject* root = Create(LeveUpWindow::TemplateName, content->parent.get());
        root->SetName(LeveUpWindow::TemplateName);
        auto* window = root->GetComponent<LeveUpWindow>();
        // Init, Preload, Load and Show run in this order, each building on the one before. The
        // recorder is passed twice, as a shared pointer and as a raw one, because it plays both
        // the game controller and the tutorial. Settle then carries the window past its show
        // animation, during which going back is ignored.
        window->Init(manager.get(), analytics, player, nullptr);
        window->Preload(e, recording, recording.get(), [this] { log.push_back("done"); });
        window->Load();
        window->Show(nullptr);
        Settle();
        return window;
    }
    // Reads the reward rows from top to bottom of the hierarchy, so a comparison checks their
    // order as well as their texts. The window must be shown, and each child of RewardContent must
    // have a Description with a Text on it. The local content hides the fixture's member of that
    // name.
    std::vector<std::string> Rows(const std::string& window) const {
        std::vector<std::string> rows;
        engine::Transform* content = Shown(window)->transform()->Find("RewardContent");
        for (int i = 0; i < content->childCount(); ++i) {
            rows.push_back(content->GetChild(i)
                               ->Find("Description")
                               ->gameObject()
                               ->GetComponent<engine::Text>()
                               ->text());
        }
        return rows;
    }
    // Keeps the order in which the events were sent and takes only their "type", so other
    // analytics, such as the pop-up events, do not disturb the comparison.
    std::vector<std::string> SubTutorials() const {
        std::vector<std::string> types;
        for (const auto& [name, context] : events) {
            if (name == "SubTutorialEvent") types.push_back(context["type"].get<std::string>());
        }
        return types;
    }

    kestrune::UserLevelLibrary levels;
    // Must stay declared above recording: members are initialised in declaration order, and the
    // recorder binds a reference to this vector as it is built.
    std::vector<std::string> log;
    std::shared_ptr<Recording> recording = std::make_shared<Recording>(log);
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    engine::Log::Handle logListener = 0;
};

TEST_F(LevelUpWindowsTest, ALevelWithDropsLeadsIntoItsChestAndFliesItsDropWhenThatCloses) {
    struct Case {
        int level;
        std::vector<std::string> rows;
        ChestBoxType box;
        std::vector<std::string> subTutorials;
    };
    // The rows follow from the library. For level 2, "MAX +2" is 12 - 10, "+12" is the level's
    // full energy, "-60" is 240 - 300 and "1" is the chest. For level 3 both differences to level
    // 2 are zero, so their rows drop out. The chest comes from artName: 1 is brown, 3 is gold.
    const std::vector<Case> cases = {
        {2,
         {"MAX +2", "+12", "-60", "1"},
         ChestBoxType::Brown,
         {"open_chest_window", "exit_chest_window"}},
        // The cap and the period stay: only the energy gain and the chest.
        {3, {"+12", "1"}, ChestBoxType::Gold, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Both records are emptied for each case; otherwise the second would still hold the first
        // one's entries and the exact comparisons below would fail.
        log.clear();
        events.clear();
        LeveUpWindow* window = Open(LevelUp(c.level, true));
        EXPECT_EQ(TextAt(Path("LevelUp", "Title")), "windows.userLevelup.title");
        EXPECT_EQ(TextAt(Path("LevelUp", "Description")), "windows.userLevelup.description");
        EXPECT_EQ(TextAt(Path("LevelUp", "TitleLevelUp")), std::to_string(c.level));
        EXPECT_EQ(TextAt(Path("LevelUp", "OkBtn/Graphic/Text")), "windows.userLevelup.btn");
        EXPECT_EQ(Rows("LevelUp"), c.rows);
        EXPECT_EQ(window->BoxType(), c.box);
        EXPECT_TRUE(window->IsReadyForInteraction);
        EXPECT_EQ(log, std::vector<std::string>{"trigger 14"});
        EXPECT_EQ(PopUps(), std::vector<std::string>{"open:lvl_up"});

        ASSERT_TRUE(Click(Path("LevelUp", "OkBtn")));
        // The close event is sent by the click itself, before any frame of the hide animation has
        // run.
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:lvl_up", "close:lvl_up"}));
        Settle();
        EXPECT_EQ(Shown("LevelUp"), nullptr);
        engine::GameObject* chest = Shown(ChestRewardWindow::TemplateName);
        ASSERT_NE(chest, nullptr);
        // The tap area, the title and the chest art.
        EXPECT_EQ(chest->transform()->Find("ChestContent")->childCount(), 3);
        // The log has not grown: with drops to show, "done" is held back while the chest window is
        // up, although the level-up window is already gone.
        EXPECT_EQ(log, std::vector<std::string>{"trigger 14"});

        // Leaving the chest reward window completes the level-up.
        Back();
        Settle();
        EXPECT_EQ(Shown(ChestRewardWindow::TemplateName), nullptr);
        // The order matters here: the opener's callback comes first, then the flying drop, then
        // the rate-us request, and each occurs once.
        EXPECT_EQ(log,
                  (std::vector<std::string>{"trigger 14", "done", "fake drop 11", "rate us 20"}));
        EXPECT_EQ(SubTutorials(), c.subTutorials);
    }
}

TEST_F(LevelUpWindowsTest, ALevelWithoutDropsFliesTheLevelUpDropAsSoonAsItCloses) {
    Open(LevelUp(2, false));
    // The same level as in the case above, but the "1" row is missing because the event brings no
    // drops. The button changes with it and reads as a plain OK, since no chest follows.
    EXPECT_EQ(Rows("LevelUp"), (std::vector<std::string>{"MAX +2", "+12", "-60"}));
    EXPECT_EQ(TextAt(Path("LevelUp", "OkBtn/Graphic/Text")), "shared.buttons.ok");
    ASSERT_TRUE(Click(Path("LevelUp", "CloseBtn")));
    // At once, while the window still fades.
    EXPECT_EQ(log, (std::vector<std::string>{"trigger 14", "done", "fake drop 11", "rate us 20"}));
    Settle();
    EXPECT_EQ(Shown("LevelUp"), nullptr);
    EXPECT_EQ(Shown(ChestRewardWindow::TemplateName), nullptr);
    EXPECT_TRUE(SubTutorials().empty());
}

TEST_F(LevelUpWindowsTest, EveryWayOutGivesTheRewardOnce) {
    // Each way tries to leave the window, two of them twice. The second attempt comes before
    // Settle, while the first hide is still running, so a repeated reward would show up as a
    // second "done" in the log. The results of the clicks are not checked, because the second one
    // may find nothing to press.
    const std::vector<std::pair<std::string, std::function<void(LeveUpWindow*)>>> ways = {
        {"ok twice",
         [this](LeveUpWindow*) {
             Click(Path("LevelUp", "OkBtn"));
             Click(Path("LevelUp", "OkBtn"));
         }},
        {"back then close",
         [this](LeveUpWindow* window) {
             window->GoBack();
             Click(Path("LevelUp", "CloseBtn"));
         }},
        {"swipe down", [](LeveUpWindow* window) { window->OnSwipe(kestrune::ui::Swipe::Down); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        log.clear();
        // An event without drops keeps the chest window out of the way, so the whole reward
        // sequence belongs to the level-up window.
        leave(Open(LevelUp(3, false)));
        Settle();
        EXPECT_EQ(log,
                  (std::vector<std::string>{"trigger 14", "done", "fake drop 11", "rate us 20"}));
        EXPECT_EQ(Shown("LevelUp"), nullptr);
    }
}

TEST_F(LevelUpWindowsTest, BackDuringTheShowAnimationIsIgnoredAndGivesNoReward) {
    engine::GameObject* root = Create(LeveUpWindow::TemplateName, content->parent.get());
    auto* window = root->GetComponent<LeveUpWindow>();
    window->Init(manager.get(), analytics, player, nullptr);
    // Built by hand instead of through Open, because Open settles the window before returning and
    // GoBack has to arrive in mid-animation. The third argument is null, so "trigger 14" is not
    // logged either, and an empty log means that the reward was not given.
    window->Preload(LevelUp(2, true), recording, nullptr, [this] { log.push_back("done"); });
    window->Load();
    window->Show(nullptr);
    window->GoBack();
    Settle();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Shown(ChestRewardWindow::TemplateName), nullptr);
    // The window is still up after settling: the early GoBack was discarded, not put off until the
    // animation ended.
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(LevelUpWindowsTest, AnUnknownChestStopsTheRowsButTheLevelStillClosesWithItsDrops) {
    LeveUpWindow* window = Open(LevelUp(4, true));
    // Stops the test here when nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("unknown chestId 9"), std::string::npos);
    // The energy row is added before the chest is looked up, so it survives; artName 9 then ends
    // the filling with no chest row. The open event and the tutorial trigger are missing for the
    // same reason.
    EXPECT_EQ(Rows("LevelUp"), std::vector<std::string>{"+12"});
    EXPECT_EQ(window->BoxType(), ChestBoxType::None);
    EXPECT_TRUE(log.empty());  // no tutorial trigger
    EXPECT_TRUE(PopUps().empty());

    // The chest window depends on the event's drops and not on the chest that was looked up, so it
    // opens even with BoxType None.
    ASSERT_TRUE(Click(Path("LevelUp", "OkBtn")));
    Settle();
    ASSERT_NE(Shown(ChestRewardWindow::TemplateName), nullptr);
    Back();
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"done", "fake drop 11", "rate us 20"}));
}

TEST_F(LevelUpWindowsTest, TheOpenerShowsTheLevelUpWindow) {
    manager->ShowUserLevelUp(LevelUp(2, false), [this] { log.push_back("done"); });
    Settle();
    ASSERT_NE(Shown("LevelUp"), nullptr);
    EXPECT_EQ(TextAt(Path("LevelUp", "TitleLevelUp")), "2");
    Back();
    Settle();
    EXPECT_EQ(Shown("LevelUp"), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"done"});  // no game controller: no flight
}

// The info variant gets the same event with drops and shows the same four rows, yet it leads
// nowhere: no chest window, no pop-up events, just the callback when it closes.
TEST_F(LevelUpWindowsTest, TheLevelUpInfoShowsTheRowsAndOnlyCloses) {
    int closed = 0;
    manager->ShowUserLevelUpInfo(LevelUp(2, true), [&closed] { ++closed; });
    Settle();
    ASSERT_NE(Shown("LevelUpInfo"), nullptr);
    EXPECT_EQ(TextAt(Path("LevelUpInfo", "Title")), "windows.userLevelupInfo.title");
    EXPECT_EQ(TextAt(Path("LevelUpInfo", "TitleReward")), "windows.userLevelupInfo.titleReward");
    EXPECT_EQ(TextAt(Path("LevelUpInfo", "OkBtn/Graphic/Text")), "windows.userLevelupInfo.okBtn");
    EXPECT_EQ(TextAt(Path("LevelUpInfo", "TitleLevelUp")), "2");
    EXPECT_EQ(Rows("LevelUpInfo"), (std::vector<std::string>{"MAX +2", "+12", "-60", "1"}));
    EXPECT_EQ(closed, 0);
    // A tap beside the window is enough to close this one, unlike the admin reward.
    TapDimLayer();
    Settle();
    EXPECT_EQ(Shown("LevelUpInfo"), nullptr);
    EXPECT_EQ(Shown(ChestRewardWindow::TemplateName), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(LevelUpWindowsTest, TheAdminRewardOpensOnlyThroughItsButton) {
    int opened = 0;
    manager->ShowAdminRewardWindow("Gift", "From us", [&opened] { ++opened; });
    Settle();
    ASSERT_NE(Shown("AdminReward"), nullptr);
    EXPECT_EQ(TextAt(Path("AdminReward", "Title")), "Gift");
    EXPECT_EQ(TextAt(Path("AdminReward", "Description")), "From us");
    EXPECT_EQ(TextAt(Path("AdminReward", "OpenBtn/Graphic/Text")), "windows.adminReward.openBtn");

    // The tap on the dim layer must leave the window standing, so that the reward is not dismissed
    // by accident.
    TapDimLayer();
    Settle();
    ASSERT_NE(Shown("AdminReward"), nullptr);
    ASSERT_TRUE(Click(Path("AdminReward", "OpenBtn")));
    EXPECT_EQ(opened, 0);  // after the hide
    Settle();
    EXPECT_EQ(Shown("AdminReward"), nullptr);
    EXPECT_EQ(opened, 1);

    // Back closes it without the callback.
    manager->ShowAdminRewardWindow("Gift", "From us", [&opened] { ++opened; });
    Settle();
    Back();
    Settle();
    EXPECT_EQ(Shown("AdminReward"), nullptr);
    EXPECT_EQ(opened, 1);
}

// A card whose name and level fill the "{CardName} reached level {level}" text. The base image is
// left to the test, because it decides whether the window has a record to wait for.
kestrune::ResponseChar LeveledCard(const std::string& baseImage) {
    return testsupport::CardRecord("c-1")
        .Name("Arno")
        .Level(7)
        .BaseImage(baseImage)
        .Look("", "cards/c-1.png")
        .Server();
}

TEST_F(LevelUpWindowsTest, ACardsLevelUpNamesTheCardWithItsOwnNameWhenNoRecordComes) {
    // Two ways of ending up without a record: an empty base image, and one whose download fails at
    // the unreachable host. Both must fall back on the card's own name.
    for (const std::string& baseImage : {std::string(), std::string("chars/missing/base.jpg")}) {
        SCOPED_TRACE(baseImage);
        int closed = 0;
        manager->ShowCharacterLevelUpInfo(LeveledCard(baseImage), [&closed] { ++closed; });
        Settle();
        const std::string window = "CharacterLevelUpInfo";
        ASSERT_NE(Shown(window), nullptr);
        EXPECT_EQ(TextAt(Path(window, "Title")), "windows.characterLevelUpInfo.title");
        EXPECT_EQ(TextAt(Path(window, "OkBtn/Graphic/Text")), "windows.characterLevelUpInfo.okBtn");
        // The text arrives some frames after the window does, once the record is known to be
        // missing. Polling frame by frame ends as soon as it is there, and the limit of 120 turns
        // a text that does not come into a failed comparison instead of an endless loop.
        for (int frame = 0; frame < 120 && TextAt(Path(window, "Description")).empty(); ++frame) {
            RunFrames(1);
        }
        EXPECT_EQ(TextAt(Path(window, "Description")), "Arno reached level 7");
        ASSERT_TRUE(Click(Path(window, "OkBtn")));
        Settle();
        EXPECT_EQ(Shown(window), nullptr);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(LevelUpWindowsTest, ACardsLevelUpLooksAtTheCardInItsPreview) {
    manager->ShowCharacterLevelUpInfo(LeveledCard(""), nullptr);
    Settle();
    ASSERT_NE(Shown("CharacterLevelUpInfo"), nullptr);
    ASSERT_TRUE(Click(Path("CharacterLevelUpInfo", "Picture/LookBtn")));
    Settle();
    // Above the level-up, which stays.
    EXPECT_NE(Shown("CharacterPreview"), nullptr);
    EXPECT_NE(Shown("CharacterLevelUpInfo"), nullptr);
}

TEST_F(LevelUpWindowsTest, ACardsLevelUpClosedBeforeItsRecordArrivesSetsNoText) {
    manager->ShowCharacterLevelUpInfo(LeveledCard("chars/missing/base.jpg"), nullptr);
    RunFrames(2);  // loaded, the record still on its way
    ASSERT_NE(Shown("CharacterLevelUpInfo"), nullptr);
    // Guards the premise: if the text were already set, hiding the window now would no longer test
    // a late record.
    ASSERT_TRUE(TextAt(Path("CharacterLevelUpInfo", "Description")).empty());
    manager->HideWindow(manager->CurrentWindow());
    // Leaves time for the download to fail after the window is hidden. The late answer must then
    // end in the warning, which is compared as a whole string, so its exact wording counts.
    RunFor(2.0);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "responseChar is null True;"),
              warnings.end());
}

}  // namespace
}  // namespace uitest
