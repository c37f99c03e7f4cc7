/*
 * Opens the reward windows through the window manager and checks what they show, what they log and
 * how they close: the bet or battle result, the restore notice with the chest that follows it, and
 * the offline reward. The first fixture replaces the tutorial, the winner animation and the
 * Android side with recorders; RestoreChain adds the controllers that carry a purchase to the HUD.
 * Objects are found by window name and a path below it, buttons are pressed by invoking their
 * click event, and Settle then lets the windows finish. The manager's services hold plain pointers
 * to objects owned by the tests, so an object that dies before the manager must be taken out
 * first.
 */
#include "GeneralWindowsScene.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/drops/Drops.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/BankLibItem.h"
#include "content/library/ControlLibrary.h"
#include "content/library/HackDropsLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/android/Bridge.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/DropController.h"
#include "player/EnergyController.h"
#include "player/GameController.h"
#include "player/IGameHudDropController.h"
#include "player/IShareRequests.h"
#include "player/IShareSheet.h"
#include "player/IShareWindows.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/ShareController.h"
#include "server/game/EDropPlace.h"
#include "server/game/EEventType.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "support/CardRecord.h"
#include "support/FakeAndroidSystem.h"
#include "support/KtxFixture.h"
#include "ui/rewards/BetResultWindow.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/IBetResultAnimation.h"
#include "ui/rewards/IBetResultTutorial.h"
#include "ui/rewards/RestorePurchaseWindow.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/rewards/UiDrop.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::EEventType;
using kestrune::ResponseEvent;
using kestrune::ui::BetResultWindow;

// Each text is the path of its key.
constexpr const char* kLocale = R"({"locale":{"shared":{"age":"shared.age"},"windows":{
    "tapText":"windows.tapText",
    "betResult":{"title":"windows.betResult.title","battleTitleWin":"windows.betResult.battleTitleWin",
        "battleTitleLose":"windows.betResult.battleTitleLose","betTitleWin":"windows.betResult.betTitleWin",
        "betTitleLose":"windows.betResult.betTitleLose","rewardsTitle":"windows.betResult.rewardsTitle"},
    "restorePurchase":{"title":"windows.restorePurchase.title",
        "description":"windows.restorePurchase.description","okBtn":"windows.restorePurchase.okBtn"},
    "offlineRewards":{"title":"windows.offlineRewards.title",
        "description":"windows.offlineRewards.description"}}}})";

// Plays no steps by itself. A test sets playing and chainFinished to choose the state a window
// meets, raises stepCompleted to report a finished step, and reads back what the window asked for.
class FakeTutorial : public kestrune::ui::IBetResultTutorial {
public:
    void ActivateTrigger(std::int32_t trigger) override {
        activated.push_back(trigger);
        // A trigger becomes the playing one only when no step is running; the request is recorded
        // in both cases.
        if (!playing) playingTrigger = trigger;
    }
    bool IsPlaying() const override { return playing; }
    std::int32_t PlayingStepTrigger() const override { return playingTrigger; }
    // Step ids are their trigger times ten.
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId / 10; }
    // Returns the member itself, so a window subscribes to the very event the tests raise. Raising
    // 130 stands for trigger 13, and raising 0 gives trigger 0.
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }
    bool IsSevenStepsCompleted() const override { return chainFinished; }
    void SetSevenStepsCompleted(bool complete) override { chainFinished = complete; }
    void ShowNextStepByTriggerId() override { ++nextSteps; }

    bool playing = false;
    // While this is false a result window hides its share button and may start the reward step, so
    // tests about other things set it to true first.
    bool chainFinished = false;
    std::int32_t playingTrigger = 0;
    std::vector<std::int32_t> activated;
    int nextSteps = 0;
    vornhald::Event<std::int32_t> stepCompleted;
};

// Writes the winner calls into one list, so a test sees their order as well as their number:
// "right" and then "reset" for a lost bet that was shown and closed.
class FakeAnimation : public kestrune::ui::IBetResultAnimation {
public:
    void SetWide(bool isWide) override { wide.push_back(isWide); }
    void ShowLeftAnimWinner() override { calls.push_back("left"); }
    void ShowRightAnimWinner() override { calls.push_back("right"); }
    void ResetAllDataAnimWinner() override { calls.push_back("reset"); }
    std::vector<bool> wide;
    std::vector<std::string> calls;
};

// Notes the transaction of each flight and drops the completion function uncalled, so nothing that
// waits for the end of a flight goes on.
class RecordingHud : public kestrune::IGameHudDropController {
public:
    void Init() override {}
    void ShowHudDrop(const std::vector<std::array<float, 3>>&, int transactionId,
                     std::function<void()>) override {
        flights.push_back(transactionId);
    }
    std::vector<int> flights;
};

// The picture path comes from the id: card "a" gets pictures/a.png. SeedPictures relies on this
// when it writes the cached forms of the same names.
kestrune::ResponseChar Card(const std::string& id, std::int32_t userId, std::int32_t age) {
    return testsupport::CardRecord(id)
        .UserId(userId)
        .Age(age)
        .Look("", "pictures/" + id + ".png")
        .Server();
}

// Card "a" of user 1 beat card "b" of user 2, 30 votes to 12.
ResponseEvent Battle(EEventType type, std::int32_t owner) {
    ResponseEvent e;
    e.id = "event-7";
    e.userId = owner;
    e.type = static_cast<std::int32_t>(type);
    e.targetId = "battle-3";
    // The winner stands second on purpose of the checks: a window that simply took the first card
    // as the left one would show "b" for a won bet.
    e.cards = std::vector<kestrune::ResponseChar>{Card("b", 2, 20), Card("a", 1, 31)};
    e.winner = "a";
    // Runs parallel to cards: 12 votes for "b" and 30 for "a".
    e.bets = std::vector<std::int32_t>{12, 30};
    return e;
}

// Keeps the share window's report until the test makes it.
class PendingShareWindows : public kestrune::IShareWindows {
public:
    void SetShareController(kestrune::ShareController*) override {}
    void ShowShareOneCharacter(const std::string&, std::shared_ptr<kestrune::Drops>,
                               engine::Transform*, kestrune::ShareController&,
                               std::function<void(const std::string&)>) override {}
    void ShowShareConfrontationCharacters(
        const std::string&, const std::string&, std::shared_ptr<kestrune::Drops> drops,
        engine::Transform*, kestrune::ShareController&,
        std::function<void(const std::string&)> onShared) override {
        // Opening the share only stores its drops and callback. The share counts as done when the
        // test calls report, which stays empty until a battle is shared.
        shared = std::move(drops);
        report = std::move(onShared);
    }
    void ShowShareLoader(std::shared_ptr<kestrune::Drops>,
                         std::shared_ptr<engine::Texture2D>) override {}
    std::shared_ptr<kestrune::Drops> shared;
    std::function<void(const std::string&)> report;
};

// Offers no parent and drops both callbacks, so no share can complete through the native sheet in
// these tests.
class InertShareSheet : public kestrune::IShareSheet {
public:
    engine::Transform* ShareParent() const override { return nullptr; }
    void SetShareContentActive(bool) override {}
    void NativeShareWithScreenshot(const std::string&, const std::string&,
                                   std::function<void(std::shared_ptr<engine::Texture2D>)>,
                                   std::function<void(const std::string&)>) override {}
};

// Keeps the ids of requested share rewards, which shows that a finished share claims its drop
// exactly once.
class RecordingShareRequests : public kestrune::IShareRequests {
public:
    void QuestWeekShareRequest() override {}
    void UserHackDropsRequest(std::int32_t dropId) override { hackDrops.push_back(dropId); }
    std::vector<std::int32_t> hackDrops;
};

class RewardWindowsTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        locale.Load(kestrune::LibrariesData::Parse(kLocale));
        manager->Services().rewardUiFactory = uiFactory;
        // The service gets the address of the member, so setting a field of tutorial in a test
        // takes effect for windows opened before or after.
        manager->Services().betResultTutorial = &tutorial;
        android::Bridge::Install(bridge);
    }
    void TearDown() override {
        // The bridge is installed for the whole process, so it is removed before this fixture's
        // recorder is destroyed.
        android::Bridge::Install(nullptr);
        GeneralWindowsTest::TearDown();
    }

    // Returns null when the window is not shown. The animation is attached after one frame and
    // before Settle, because the winner highlight starts once the pictures have loaded and would
    // otherwise find no recorder.
    BetResultWindow* OpenBetResult(const ResponseEvent& e, const std::string& openFrom = "") {
        manager->ShowBetResult(e, openFrom);
        RunFrames(1);
        auto* window = ShownWindow<BetResultWindow>(BetResultWindow::TemplateName);
        if (window != nullptr) window->SetAnimationController(&animation);
        Settle();
        return window;
    }
    std::string TextAt(const std::string& window, const std::string& below) const {
        return Object(window, below)->GetComponent<engine::Text>()->text();
    }
    // The window has to be shown, while a missing path below it gives null. Inactive objects are
    // found too, which the checks on hidden blocks such as Arena need.
    engine::GameObject* Object(const std::string& window, const std::string& below) const {
        engine::Transform* found = Shown(window)->transform()->Find(below);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Invokes the click handlers directly, so anything lying over the button plays no part. No
    // time passes; callers run frames or Settle afterwards.
    void Press(const std::string& window, const std::string& below) {
        Object(window, below)->GetComponent<engine::Button>()->onClick().Invoke();
    }
    int EventsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& [eventName, context] : events) count += eventName == name ? 1 : 0;
        return count;
    }

    FakeTutorial tutorial;
    FakeAnimation animation;
    std::shared_ptr<android::RecordingBridge> bridge = std::make_shared<android::RecordingBridge>();
    testsupport::FakeAndroidSystem android{*bridge};
};

TEST_F(RewardWindowsTest, TheSidesTheTitleAndTheVotesFollowTheOutcome) {
    // With the chain finished the tutorial stays out of the way.
    tutorial.chainFinished = true;
    struct Case {
        EEventType type;
        std::int32_t owner;
        std::string left;
        std::string title;
        std::string leftVotes;
        std::string rightVotes;
    };
    // The left side belongs to the event's owner. For a bet the type decides: a lost bet shows "b"
    // on the left although owner 1 is also the user of card "a". For a battle the winner's user is
    // compared with the owner, so owner 2 sees "b" on the left and the losing title.
    const std::vector<Case> cases = {
        {EEventType::BetWinner, 1, "a", "windows.betResult.betTitleWin", "30", "12"},
        {EEventType::BetLoser, 1, "b", "windows.betResult.betTitleLose", "12", "30"},
        {EEventType::BattleDone, 1, "a", "windows.betResult.battleTitleWin", "30", "12"},
        // The winning card is not the event owner's.
        {EEventType::BattleDone, 2, "b", "windows.betResult.battleTitleLose", "12", "30"},
    };
    for (const Case& c : cases) {
        // Packs type and owner into one number whose last digit is the owner.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.owner);
        BetResultWindow* window = OpenBetResult(Battle(c.type, c.owner), "bet_result");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->LeftCharacter().id, c.left);
        EXPECT_EQ(window->RightCharacter().id, c.left == "a" ? "b" : "a");
        EXPECT_EQ(window->OpenFrom(), "bet_result");
        EXPECT_EQ(TextAt("BetWResult", "Title"), c.title);
        EXPECT_EQ(TextAt("BetWResult", "LeftItem/Likes/Count"), c.leftVotes);
        EXPECT_EQ(TextAt("BetWResult", "RightItem/Likes/Count"), c.rightVotes);
        EXPECT_EQ(TextAt("BetWResult", "Rewards/Title"), "windows.betResult.rewardsTitle");
        EXPECT_EQ(TextAt("BetWResult", "LeftItem/Age"),
                  std::string("shared.age ") + (c.left == "a" ? "31" : "20"));
        // Card "a" wins in every case, so having it on the left means the owner's side won and the
        // frame is the gold one.
        const bool leftWins = c.left == "a";
        EXPECT_EQ(Object("BetWResult", "StateFrame")->GetComponent<engine::Image>()->sprite(),
                  uiFactory->GetSprite(leftWins ? "frame_gold" : "frame_base"));
        // The unknown arena leaves the arena block hidden.
        EXPECT_FALSE(Object("BetWResult", "Arena")->activeSelf());
        // Each case has to leave the manager without a window before the next result opens.
        window->GoBack();
        Settle();
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
    }
}

TEST_F(RewardWindowsTest, RewardsFillLinesOfFiveWithoutCards) {
    tutorial.chainFinished = true;
    ResponseEvent e = Battle(EEventType::BetWinner, 1);
    // Two currencies, energy and experience make four items, and the three modifiers one each
    // whatever their count, so seven in all. The card gets none. Lines of five then hold 5 and 2.
    e.drop = std::vector<kestrune::ResponseDrop>{json::FromJson<kestrune::ResponseDrop>(
        R"({"id":10,"currency1":3,"currency2":40,"energy":5,"userXp":60,
            "modifiers":[{"id":1,"count":1},{"id":2,"count":2},{"id":3,"count":3}],
            "cards":[{"libId":12,"age":30,"currentGeneration":{"image":"g7"}}]})")};
    BetResultWindow* window = OpenBetResult(e);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Rewards().Items().size(), 7u);
    EXPECT_EQ(window->Rewards().LineCount(), 2);
    engine::Transform* lines = Object("BetWResult", "Rewards/Lines")->transform();
    ASSERT_EQ(lines->childCount(), 2);
    EXPECT_EQ(lines->GetChild(0)->childCount(), 5);
    EXPECT_EQ(lines->GetChild(1)->childCount(), 2);
    // The first item is currency1, and its label is the plain amount.
    EXPECT_EQ(window->Rewards()
                  .Items()[0]
                  ->transform()
                  ->Find("Count")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text(),
              "3");
}

TEST_F(RewardWindowsTest, OnlyAnAdministratorsThirdTitleTapCopiesTheEventId) {
    tutorial.chainFinished = true;
    // The ordinary player comes first because the clipboard is not cleared between the passes: a
    // copy made by the administrator would spoil the check that nothing was copied.
    for (const bool admin : {false, true}) {
        SCOPED_TRACE(admin);
        player->ServerData().Type = admin ? std::optional<std::string>("Admin") : std::nullopt;
        OpenBetResult(Battle(EEventType::BetWinner, 1));
        // The fourth tap shows that the title keeps the id instead of going back. A new window
        // opens in each pass, so its taps are counted from zero.
        for (int tap = 1; tap <= 4; ++tap) {
            Press("BetWResult", "TitleBtn");
            RunFrames(2);  // the clip is set on the platform's UI thread
            const bool copied = admin && tap >= 3;
            EXPECT_EQ(TextAt("BetWResult", "Title"),
                      copied ? "id:event-7" : "windows.betResult.betTitleWin")
                << tap;
            EXPECT_EQ(android.PrimaryClipText().has_value(), copied) << tap;
        }
        Press("BetWResult", "CloseBtn");
        Settle();
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
    }
    // Closing the window leaves the copied id on the clipboard.
    EXPECT_EQ(android.PrimaryClipText(), "event-7");
}

TEST_F(RewardWindowsTest, TheFirstOpeningBeforeTheChainEndsPlaysTheRewardStepAndFinishesTheChain) {
    BetResultWindow* window = OpenBetResult(Battle(EEventType::BattleDone, 1), "battle_result");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Object("BetWResult", "ShareBtn")->activeSelf());
    // Trigger 13 is the one the window starts by itself when no step is playing and the chain is
    // unfinished.
    EXPECT_EQ(tutorial.activated, std::vector<std::int32_t>{13});
    EXPECT_TRUE(window->IsReadyForInteraction);

    tutorial.stepCompleted.Raise(120);  // trigger 12: on to the next step, still listening
    EXPECT_EQ(tutorial.nextSteps, 1);
    EXPECT_FALSE(tutorial.chainFinished);
    // Step 130 belongs to trigger 13, the awaited one: the window asks for the next step once
    // more, marks the chain as finished and stops listening. The count therefore stays at 2 when
    // 120 is raised again.
    tutorial.stepCompleted.Raise(130);
    EXPECT_EQ(tutorial.nextSteps, 2);
    EXPECT_TRUE(tutorial.chainFinished);
    tutorial.stepCompleted.Raise(120);  // no longer listening
    EXPECT_EQ(tutorial.nextSteps, 2);

    // While another step plays the window only listens.
    window->GoBack();
    Settle();
    tutorial.activated.clear();
    // The first half finished the chain, so it is opened again here; otherwise the window would
    // have no reason to listen at all.
    tutorial.chainFinished = false;
    tutorial.playing = true;
    OpenBetResult(Battle(EEventType::BattleDone, 1));
    EXPECT_TRUE(tutorial.activated.empty());
    tutorial.stepCompleted.Raise(0);  // a step outside the library ends the listening
    // Would count a third step and finish the chain if the window were still listening.
    tutorial.stepCompleted.Raise(130);
    EXPECT_EQ(tutorial.nextSteps, 2);
}

// The cached pictures of both cards (and their depth maps) in the opponents' container.
void SeedPictures() {
    using kestrune::caching::CacheContainer;
    // This folder and the names from CacheFileName::Of have to match those of the cache itself, or
    // the pictures would not be found on disk.
    const std::string folder = kestrune::caching::GetContainerFolder(CacheContainer::Opponents);
    std::filesystem::create_directories(folder);
    // The keys end in .ktx2 although the cards name .png files. Each of the two cards needs its
    // picture and a depth map, which makes four files.
    for (const char* key :
         {"pictures/a.ktx2", "pictures/a_depth.ktx2", "pictures/b.ktx2", "pictures/b_depth.ktx2"}) {
        std::ofstream(folder + "/" + kestrune::caching::CacheFileName::Of(key), std::ios::binary)
            << testsupport::MakeKtx(2, 2, "rd");
    }
}

TEST_F(RewardWindowsTest, ALostBetHighlightsTheWinnerOnTheRightOnceItsPictureHasLoaded) {
    tutorial.chainFinished = true;
    SeedPictures();
    // Does the work of OpenBetResult by hand, because that helper settles before it returns and
    // the state before the pictures arrive would be missed: the look button is still hidden then.
    manager->ShowBetResult(Battle(EEventType::BetLoser, 1), "");
    RunFrames(1);
    auto* window = ShownWindow<BetResultWindow>(BetResultWindow::TemplateName);
    ASSERT_NE(window, nullptr);
    window->SetAnimationController(&animation);
    EXPECT_FALSE(Object("BetWResult", "LeftItem/LookBtn")->activeSelf());
    EXPECT_EQ(window->LeftCharacter().id, "b");
    Settle();

    // The owner lost with "b" on the left, so the winner "a" is on the right. The highlight runs
    // once, although two pictures were loaded.
    EXPECT_EQ(animation.calls, std::vector<std::string>{"right"});
    EXPECT_TRUE(Object("BetWResult", "LeftItem/LookBtn")->activeSelf());
    EXPECT_TRUE(Object("BetWResult", "RightItem/LookBtn")->activeSelf());
    EXPECT_EQ(Object("BetWResult", "StateBadge")->GetComponent<engine::Image>()->sprite(),
              uiFactory->GetSprite("slot_icon_78x78"));
    Back();
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    // Closing adds a single reset after the highlight.
    EXPECT_EQ(animation.calls, (std::vector<std::string>{"right", "reset"}));
}

TEST_F(RewardWindowsTest, AKnownArenaShowsItsTitleAndASharePressIsLoggedWithTheEventType) {
    tutorial.chainFinished = true;
    // Has to be loaded before the result opens, since the window finds the title by the event's
    // arenaId. The id 4 here and the arenaId below must agree.
    kestrune::ArenaLibrary arenas;
    arenas.Load(kestrune::LibrariesData::Parse(
        R"({"arena":[{"id":4,"title":"Neon Pit","enabled":true}]})"));
    ResponseEvent e = Battle(EEventType::BattleDone, 2);
    e.arenaId = 4;
    OpenBetResult(e, "battle_result");
    EXPECT_TRUE(Object("BetWResult", "Arena")->activeSelf());
    EXPECT_EQ(TextAt("BetWResult", "Arena/Title"), "Neon Pit");

    Object("BetWResult", "ShareBtn")->GetComponent<engine::Button>()->onClick().Invoke();
    // Stops the test when the event is missing; the loop below would otherwise compare nothing and
    // pass.
    ASSERT_EQ(EventsNamed("EventsMessageActionEvent"), 1);
    for (const auto& [name, context] : events) {
        if (name != "EventsMessageActionEvent") continue;
        EXPECT_EQ(context["status"].get<std::string>(), "message_share");
        // The place is the name of the event type, not the "battle_result" the window was opened
        // from.
        EXPECT_EQ(context["place"].get<std::string>(), "BattleDone");
    }
}

// One rewarded share a day; sharing a battle gives 5 diamonds.
TEST_F(RewardWindowsTest, AShareThatUsesUpTheDaysRewardTakesThePreviewOffTheShareButton) {
    tutorial.chainFinished = true;
    kestrune::ControlLibrary control;
    control.Load(
        kestrune::LibrariesData::Parse(R"({"control":{"client":{"shareDropCountPerDay":1}}})"));
    kestrune::HackDropsLibrary hackDrops;
    // The id 10 is the drop requested after a finished share, and its currency1 of 5 is the "+5"
    // on the button.
    hackDrops.Load(kestrune::LibrariesData::Parse(
        R"({"hackDrops":[{"id":10,"drop":[{"id":1,"data":{"currency1":5}}]}]})"));
    auto shareWindows = std::make_shared<PendingShareWindows>();
    auto requests = std::make_shared<RecordingShareRequests>();
    auto share = std::make_shared<kestrune::ShareController>(
        player, shareWindows, std::make_shared<InertShareSheet>(), requests, nullptr, nullptr);
    share->Load(player->ServerData(), player->LocalData());
    // A plain pointer to an object that this test owns, so the test sets it back to null before
    // share goes out of scope.
    manager->Services().shareController = share.get();

    BetResultWindow* window = OpenBetResult(Battle(EEventType::BetWinner, 1));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ShareDrops(), nullptr);
    EXPECT_TRUE(Object("BetWResult", "ShareBtn/Graphic/UiDrop")->activeSelf());
    EXPECT_EQ(TextAt("BetWResult", "ShareBtn/Graphic/UiDrop/Count"), "+5");

    Object("BetWResult", "ShareBtn")->GetComponent<engine::Button>()->onClick().Invoke();
    // The press opened the share and left its callback waiting; nothing has been claimed yet.
    ASSERT_TRUE(shareWindows->report);
    // Compares pointers: the share window must get the very drops the result window previews.
    EXPECT_EQ(shareWindows->shared, window->ShareDrops());
    // Completes the share, which uses up the single reward of the day. The claim goes out, and the
    // window drops its preview while it stays open.
    shareWindows->report("com.chat");

    EXPECT_EQ(requests->hackDrops, std::vector<std::int32_t>{10});
    EXPECT_EQ(window->ShareDrops(), nullptr);
    EXPECT_FALSE(Object("BetWResult", "ShareBtn/Graphic/UiDrop")->activeSelf());

    // The next result of the day offers no reward for sharing.
    Back();
    Settle();
    OpenBetResult(Battle(EEventType::BetWinner, 1));
    EXPECT_EQ(ShownWindow<BetResultWindow>(BetResultWindow::TemplateName)->ShareDrops(), nullptr);
    // TearDown runs after share is destroyed and must not find its address in the services.
    manager->Services().shareController = nullptr;
}

TEST_F(RewardWindowsTest, TheDimLayerClosesTheResultAndTheWinnerHighlightIsReset) {
    tutorial.chainFinished = true;
    OpenBetResult(Battle(EEventType::BetWinner, 1));
    EXPECT_TRUE(Object("BetWResult", "ShareBtn")->activeSelf());
    // A tap beside the window closes a result, whereas the restore notice ignores it.
    TapDimLayer();
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    // Whether the winner was highlighted before the tap depends on how soon the portraits came;
    // the window leaves it reset either way.
    ASSERT_FALSE(animation.calls.empty());
    // The list is known not to be empty here, which back() requires.
    EXPECT_EQ(animation.calls.back(), "reset");
}

// Adds a game controller that can finish a purchase, with a transaction already waiting, so a test
// can follow the reward from the notice through the chest to the flight on the HUD.
class RestoreChain : public RewardWindowsTest {
protected:
    void SetUp() override {
        RewardWindowsTest::SetUp();
        money = std::make_shared<kestrune::MoneyController>(player);
        energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
        dropController = std::make_shared<kestrune::DropController>(player, money, energy,
                                                                    characters, modifiers, nullptr);
        // Only the player, the controllers built above and the recording HUD are passed; the other
        // places are null. The arguments go by position, so a change of the constructor's order
        // has to be followed here.
        game = std::make_shared<kestrune::GameController>(
            player, nullptr, dropController, money, energy, characters, modifiers, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, hud, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr);
        manager->Services().gameController = game.get();
        purchase = std::make_shared<kestrune::Drops>();
        purchase->LoadFromServer(drops);
        // Created before any window opens, as a purchase that is still waiting for its reward. The
        // id is kept because the flight on the HUD must carry the same one.
        transaction = dropController->CreateTransaction(
            kestrune::EDropPlace::RequestBillingCallback, purchase);
        bankItem.artName = 2;
    }
    void TearDown() override {
        // The services hold only a plain pointer, so it is cleared before the game controller is
        // released. The drop controller follows, and the base fixture comes last.
        manager->Services().gameController = nullptr;
        game.reset();
        dropController.reset();
        RewardWindowsTest::TearDown();
    }
    // The callback is passed once but counts two closings, that of the notice and that of the
    // chest.
    void Open() {
        manager->ShowRestorePurchaseWindow(bankItem, drops, [this] { ++closes; });
        Settle();
    }
    // Ends the chest reward window of one reward.
    void EndChest() {
        // Skips the chest's reveal and gives it a second to close. The window name comes from
        // TemplateName, so it follows the class.
        Press(ChestRewardWindowName(), "SkipBtn");
        RunFor(1.0);
    }
    static std::string ChestRewardWindowName() {
        return kestrune::ui::ChestRewardWindow::TemplateName;
    }

    // A single reward, so one press of the skip button is enough to end the chest.
    std::vector<kestrune::ResponseDrop> drops = {
        json::FromJson<kestrune::ResponseDrop>(R"({"id":1,"currency1":25})")};
    kestrune::BankLibItem bankItem;
    std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::DropController> dropController;
    std::shared_ptr<kestrune::GameController> game;
    std::shared_ptr<kestrune::Drops> purchase;
    int transaction = 0;
    // Goes 0, 1, 2 in a full run: notice open, notice closed, chest closed.
    int closes = 0;
};

TEST_F(RestoreChain, TheChestOpensOnlyAfterTheRestoreWindowAndTheFlightOnlyAfterTheChest) {
    enum class Leave { OkButton, CloseButton, BackKey };
    for (const Leave leave : {Leave::OkButton, Leave::CloseButton, Leave::BackKey}) {
        SCOPED_TRACE(static_cast<int>(leave));
        closes = 0;
        hud->flights.clear();
        Open();
        ASSERT_NE(Shown("RestorePurchase"), nullptr);
        EXPECT_EQ(TextAt("RestorePurchase", "Title"), "windows.restorePurchase.title");
        EXPECT_EQ(TextAt("RestorePurchase", "Btn/Graphic/Text"), "windows.restorePurchase.okBtn");
        // The chest has to wait: while the notice is open, no chest window exists.
        EXPECT_EQ(Shown(ChestRewardWindowName()), nullptr);
        switch (leave) {
            case Leave::OkButton: Press("RestorePurchase", "Btn"); break;
            case Leave::CloseButton: Press("RestorePurchase", "CloseBtn"); break;
            case Leave::BackKey: Back(); break;
        }
        Settle();
        EXPECT_EQ(Shown("RestorePurchase"), nullptr);
        EXPECT_EQ(closes, 1);
        ASSERT_NE(Shown(ChestRewardWindowName()), nullptr);
        // The chest is open but not finished, so nothing has flown to the HUD yet.
        EXPECT_TRUE(hud->flights.empty());

        EndChest();
        EXPECT_EQ(Shown(ChestRewardWindowName()), nullptr);
        EXPECT_EQ(closes, 2);
        // Exactly one flight per run, with the id created in SetUp, whichever way the notice was
        // left.
        EXPECT_EQ(hud->flights, std::vector<int>{transaction});
    }
}

// The notice has to be left by one of its buttons or the back key, so a stray tap cannot start the
// chest behind it.
TEST_F(RestoreChain, ATapOnTheDimLayerLeavesTheRestoreNoticeOpen) {
    Open();
    TapDimLayer();
    Settle();
    EXPECT_NE(Shown("RestorePurchase"), nullptr);
    EXPECT_EQ(closes, 0);
}

TEST_F(RewardWindowsTest, TheOfflineRewardShowsItsRewardsByKindAndLogsThePlace) {
    auto drops = std::make_shared<kestrune::Drops>();
    // Three drops of different kinds. Only the coins and the energy have an item in the summary,
    // so two items are expected.
    drops->LoadFromServer({json::FromJson<kestrune::ResponseDrop>(R"({"id":2,"currency2":100})"),
                           json::FromJson<kestrune::ResponseDrop>(R"({"id":3,"energy":2})"),
                           json::FromJson<kestrune::ResponseDrop>(
                               R"({"id":11,"cardXp":[{"cardId":"c1","count":5}]})")});
    manager->ShowOfflineReward(drops, "daily_quest");
    Settle();
    // Logged once, as the window is prepared, with the place it was opened for.
    ASSERT_EQ(EventsNamed("GetRewardEvent"), 1);
    for (const auto& [name, context] : events) {
        if (name != "GetRewardEvent") continue;
        EXPECT_EQ(context["status"].get<std::string>(), "offline");
        EXPECT_EQ(context["place"].get<std::string>(), "daily_quest");
    }
    auto* window = ShownWindow<kestrune::ui::RewardWindow>("OfflineReward");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextAt("OfflineReward", "Title/TitleText"), "windows.offlineRewards.title");
    EXPECT_EQ(TextAt("OfflineReward", "Description"), "windows.offlineRewards.description");
    EXPECT_EQ(TextAt("OfflineReward", "TapText"), "windows.tapText");
    // Coins first, then energy, as the drops order them, in the currency row; the card
    // experience gets no item.
    const auto& items = window->Summary().Items();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items)
        EXPECT_EQ(item->transform()->parent()->gameObject()->name(), "Currency");
    // The engine adds "(Clone)" to the name of an instantiated template, so the name tells which
    // template was chosen for the drop.
    EXPECT_EQ(items[0]->gameObject()->name(), "UiDropSmallAnimationCurrency2(Clone)");
    EXPECT_EQ(items[1]->gameObject()->name(), "UiDropSmallAnimationEnergy(Clone)");

    // A tap anywhere hides the items, then the window.
    Press("OfflineReward", "TapBtn");
    // Two frames are too short for the items to hide, so the window must still be there; Settle
    // then lets both steps finish.
    RunFrames(2);
    EXPECT_NE(manager->CurrentWindow(), nullptr) << "the items hide first";
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

TEST_F(RewardWindowsTest, AnOfflineRewardWithNothingToShowClosesOnTheFirstTap) {
    auto drops = std::make_shared<kestrune::Drops>();
    // Card experience alone leaves the summary empty. With no items to hide first, one tap is
    // enough to close the window.
    drops->LoadFromServer({json::FromJson<kestrune::ResponseDrop>(
        R"({"id":11,"cardXp":[{"cardId":"c1","count":5}]})")});
    manager->ShowOfflineReward(drops, "auto");
    Settle();
    auto* window = ShownWindow<kestrune::ui::RewardWindow>("OfflineReward");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Summary().Items().empty());
    Press("OfflineReward", "TapBtn");
    Settle();
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

// Every way out of the offline reward closes it, and only the top window: a tap anywhere, the
// back key and a tap on the dim layer.
TEST_F(RewardWindowsTest, EveryWayOutClosesTheOfflineReward) {
    enum class Way { Tap, Back, DimLayer };
    // Each pass opens a window of its own and must end with no current window, or the next pass
    // would start on top of the old one.
    for (const Way way : {Way::Tap, Way::Back, Way::DimLayer}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto drops = std::make_shared<kestrune::Drops>();
        drops->LoadFromServer(
            {json::FromJson<kestrune::ResponseDrop>(R"({"id":1,"currency1":4})")});
        manager->ShowOfflineReward(drops, "offline");
        Settle();
        auto* window = ShownWindow<kestrune::ui::RewardWindow>("OfflineReward");
        ASSERT_NE(window, nullptr);
        switch (way) {
            case Way::Tap: Press("OfflineReward", "TapBtn"); break;
            // Calls the window itself, while the other two ways go through a button and the dim
            // layer.
            case Way::Back: window->GoBack(); break;
            case Way::DimLayer: TapDimLayer(); break;
        }
        Settle();
        EXPECT_EQ(manager->CurrentWindow(), nullptr);
    }
}

// The shipped templates but one, as a bundle that lacks it.
class WithoutTemplate final : public kestrune::ui::IWindowTemplateSource {
public:
    WithoutTemplate(std::shared_ptr<kestrune::ui::IWindowTemplateSource> shipped,
                    std::string missing)
        : shipped_(std::move(shipped)), missing_(std::move(missing)) {}

    // A coroutine keeps its own copy of a parameter taken by value, so the name stays valid while
    // the load is suspended. The parent is a plain pointer and has to live until the load ends.
    tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(
        std::string objectName, engine::Transform* parent) override {
        // Answers a missing template with null instead of an error; other names go on to the
        // shipped source.
        if (objectName == missing_) co_return nullptr;
        co_return co_await shipped_->LoadAssetAsync(std::move(objectName), parent);
    }

private:
    std::shared_ptr<kestrune::ui::IWindowTemplateSource> shipped_;
    std::string missing_;
};

TEST_F(RewardWindowsTest, AnOpenerWhoseTemplateIsMissingOpensNothing) {
    // Initialises the manager again with a source that lacks one template; everything else loads
    // as before.
    manager->Init(std::make_shared<WithoutTemplate>(
                      std::make_shared<ShippedWindowTemplates>(uiFactory), "DungeonLeagues"),
                  content, player, nullptr, analytics, nullptr, nullptr);
    // Opens a window that must survive. Its drops are empty because only its presence matters.
    manager->ShowOfflineReward(std::make_shared<kestrune::Drops>(), "auto");
    Settle();
    kestrune::ui::Window* shown = manager->CurrentWindow();
    ASSERT_NE(shown, nullptr);
    // The number of children and the place of the hider are noted beforehand, since a failed
    // opening could leave an extra object or move the hider without changing the current window.
    const int children = content->parent->childCount();
    const int hiderIndex = content->hider->transform()->GetSiblingIndex();

    manager->ShowDungeonLeagues(nullptr, nullptr);
    Settle();

    // The same window object is still current, not merely one of the same kind.
    EXPECT_EQ(manager->CurrentWindow(), shown);
    EXPECT_EQ(content->parent->childCount(), children);
    EXPECT_EQ(content->hider->transform()->GetSiblingIndex(), hiderIndex);
}

}  // namespace
}  // namespace uitest
