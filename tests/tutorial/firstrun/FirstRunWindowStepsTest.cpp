// The first-run steps on windows: the arena chooser, the bet result, the level-up and its chest
// reward, and the quests button of the HUD bar that waits for every window to close.
#include "FirstRunSteps.h"

#include "ui/bets/BetsWindowsScene.h"
#include "ui/framework/ScreensTestScene.h"

#include "content/drops/Drops.h"
#include "content/library/LibrariesData.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "server/game/EEventType.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/PanelsManager.h"
#include "ui/rewards/BetResultWindow.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/IBetResultTutorial.h"
#include "ui/rewards/LeveUpWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using firstrun::FirstRunStep;
using firstrun::PathOf;
using kestrune::TutorialObject;
using kestrune::ui::ScreenType;
using Strings = std::vector<std::string>;

// The event from LevelUp() names level 2, which is the second record here; a level-up event for a
// level above 2 would have no record in this table.
constexpr const char* kLevels = R"({"userLevel": [
    {"id": 1, "xp": 0, "maxEnergy": 10, "energyAutoIncrementPeriod": 300, "artName": 1},
    {"id": 2, "xp": 10, "maxEnergy": 12, "energyAutoIncrementPeriod": 240, "artName": 1}]})";

// The first-run chain still plays: the bet result window shows no share button.
class BetResultTutorial final : public kestrune::ui::IBetResultTutorial {
public:
    void ActivateTrigger(std::int32_t) override {}
    bool IsPlaying() const override { return false; }
    std::int32_t PlayingStepTrigger() const override { return 0; }
    std::int32_t GetTriggerIdByStepId(std::int32_t) const override { return 0; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return completed; }
    bool IsSevenStepsCompleted() const override { return false; }
    void SetSevenStepsCompleted(bool) override {}
    void ShowNextStepByTriggerId() override {}

    vornhald::Event<std::int32_t> completed;
};

// Puts one FirstRunStep over real windows, two test pages and the HUD's bottom panel. Tests open a
// window through manager, load a step through run, and then read back the hand, the holes, the
// usable objects and the recorded tutorial calls. SetUp builds from the managers up to the step,
// and TearDown takes them down the other way round.
class FirstRunWindowStepsTest : public BetsWindowsTest {
protected:
    void SetUp() override {
        // Comes first because everything below works through manager, canvas and uiFactory, which
        // this fixture uses but does not create itself.
        BetsWindowsTest::SetUp();
        levels.Load(kestrune::LibrariesData::Parse(kLevels));
        manager->Services().rewardUiFactory = uiFactory;
        manager->Services().arenaTutorial = &tutorial;
        manager->Services().betResultTutorial = &betResultTutorial;
        tutorial.type = kestrune::ui::IArenaTutorial::TutorType::Common;
        tutorial.character = "c-2";

        kestrune::ui::GameContentScreens pages;
        collectionsPage = Page("Collections");
        pages.Collections = collectionsPage;
        pages.BetScreenTutorial = Page("BetScreenTutorial");
        screens = std::make_shared<kestrune::ui::ScreensManager>(pages);
        for (kestrune::ui::Screen* page :
             {pages.Collections.get(), pages.BetScreenTutorial.get()}) {
            // The pages get only the screens manager. The loop covers the two pages placed in
            // GameContentScreens, the same two that the tests expect as the current page.
            page->Init(screens.get(), nullptr, nullptr, nullptr);
        }

        kestrune::GameContent::Panels panels;
        panels.BottomPanel = Create("BottomPanel");
        bottomPanel = panels.BottomPanel->GetComponent<kestrune::ui::BottomPanel>();
        bottomPanel->Init(screens.get());
        // The last argument is what the quests button runs when tapped. Counting it separately
        // from run->finished lets a test tell a tap that reached the button from a step that
        // ended.
        bottomPanel->Load(nullptr, nullptr, nullptr, nullptr, [this] { ++questsTaps; });
        panelsManager = std::make_unique<kestrune::ui::PanelsManager>(
            panels, kestrune::ui::PanelsManager::Services{});

        // The tutorial service stays unset here, so FirstRunStep puts in its own recorder; that is
        // why tests read run->tutorial.calls and not the fixture's tutorial member.
        kestrune::FirstRunObjectServices services;
        services.screensManager = screens.get();
        services.windowsManager = manager.get();
        services.panelsManager = panelsManager.get();
        run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, services);
    }
    void TearDown() override {
        // The step goes first because its object controllers were registered with raw pointers to
        // screensManager, windowsManager and panelsManager. Resetting a manager before it would
        // leave the step with a dangling pointer while its own destructor still runs.
        run.reset();
        panelsManager.reset();
        screens.reset();
        BetsWindowsTest::TearDown();
    }

    // The page starts inactive, so it is not on view until a step switches to it. The returned
    // pointer does not own anything; the component belongs to the page object on the canvas.
    TestScreen* Page(const std::string& name) {
        engine::GameObject* page = MakeRect(canvas, name, {1080.0f, 1920.0f});
        page->SetActive(false);
        return page->AddComponent<TestScreen>().get();
    }
    // An empty string means that no page has been shown yet, so a comparison with a page name
    // fails cleanly instead of reading through null.
    std::string CurrentPageName() const {
        return screens->CurrentScreen() != nullptr ? screens->CurrentScreen()->gameObject()->name()
                                                   : "";
    }

    // Returns one frame after the show call, when the window may still be playing its show
    // animation. A test that needs it fully shown calls Settle() afterwards.
    kestrune::ui::SelectArenaWindow* OpenArenas() {
        manager->ShowSelectArenaTutorialCommon(Card(1), characters.get());
        RunFrames(1);
        return ShownWindow<kestrune::ui::SelectArenaWindow>(
            kestrune::ui::SelectArenaWindow::TemplateName);
    }
    // The winner "a" is the second of the two cards, so a window that simply took the first card
    // as the winner would get "b".
    kestrune::ResponseEvent BetWin() const {
        kestrune::ResponseEvent e;
        e.id = "event-7";
        e.userId = 1;
        e.type = static_cast<std::int32_t>(kestrune::EEventType::BetWinner);
        e.targetId = "battle-3";
        kestrune::ResponseChar a;
        a.id = "a";
        a.currentGeneration.image = "pictures/a.png";
        kestrune::ResponseChar b;
        b.id = "b";
        b.currentGeneration.image = "pictures/b.png";
        e.cards = std::vector<kestrune::ResponseChar>{b, a};
        e.winner = "a";
        e.bets = std::vector<std::int32_t>{12, 30};
        return e;
    }
    kestrune::ResponseEvent LevelUp() const {
        return json::FromJson<kestrune::ResponseEvent>(
            R"({"id": "lv", "type": 11, "status": 1, "level": 2})");
    }
    // Relies on HideWindow changing CurrentWindow at once, without a frame in between; otherwise
    // the loop would never end. The quests test depends on the same thing when it checks readiness
    // straight after this call.
    void CloseAll() {
        while (manager->CurrentWindow() != nullptr) manager->HideWindow(manager->CurrentWindow());
    }
    static std::string NameOf(const engine::Component* component) {
        return component != nullptr ? component->gameObject()->name() : "";
    }
    // Keeps the order of the mask so that the result can be compared directly with
    // FirstRunStep::HoleNames. A null image gives "" here but "(none)" there, so a missing mask
    // image shows up as a mismatch.
    static Strings NamesOf(const std::vector<engine::Ref<engine::Image>>& images) {
        Strings names;
        for (const auto& image : images) names.push_back(NameOf(image.get()));
        return names;
    }
    // Where the hand's frame stands on the canvas and how it is mirrored and turned.
    engine::Vector3 HandScale() { return run->Hand()->transform()->localScale(); }
    // The turn about z, in whole degrees.
    int HandTurn() {
        // Rounds before the cast because the angle comes back as a float: 89.99 has to read as 90,
        // where a plain cast would give 89.
        return static_cast<int>(std::lround(run->Hand()->transform()->localEulerAngles().z));
    }

    kestrune::UserLevelLibrary levels;
    BetResultTutorial betResultTutorial;
    TestScreen* collectionsPage = nullptr;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    kestrune::ui::BottomPanel* bottomPanel = nullptr;
    std::unique_ptr<kestrune::ui::PanelsManager> panelsManager;
    std::unique_ptr<FirstRunStep> run;
    // Raised only by the callback given to the bottom panel in SetUp.
    int questsTaps = 0;
};

// Takes each window step through three starting points: loaded with no window open, loaded during
// the show animation, and loaded when the window is fully shown. Only the first leaves the step
// unready for good, because a window opened after the load is not picked up.
TEST_F(FirstRunWindowStepsTest, WindowStepsWaitForTheirOwnWindowToBeCurrentAndShown) {
    // The actionMode field differs for the bet result alone, since loading that step in action
    // mode throws, as the bet result test below checks.
    struct Case {
        const char* name;
        TutorialObject obj;
        bool actionMode;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"arena", TutorialObject::ArenaItem, true, [this] { OpenArenas(); }},
        {"bet result", TutorialObject::BetResultWindowShowReward, false,
         [this] {
             manager->ShowBetResult(BetWin(), "");
             RunFrames(1);
         }},
        {"level-up", TutorialObject::LevelUpWindowShow, true,
         [this] {
             manager->ShowUserLevelUp(LevelUp(), nullptr);
             RunFrames(1);
         }},
        {"chest reward", TutorialObject::RewardLevelUpShow, true,
         [this] {
             manager->ShowChestReward(std::make_shared<kestrune::Drops>(), 1, nullptr, false);
             RunFrames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No window: never ready, whatever is shown later.
        run->Load(c.obj, c.actionMode);
        EXPECT_FALSE(run->IsReady());
        // The right window opens and settles here, yet only after the load, so the step must
        // neither turn ready nor raise its event.
        c.open();
        Settle();
        EXPECT_FALSE(run->IsReady());
        EXPECT_EQ(run->readyEvents, 0);
        run->Dispose();

        // Current but still in its show animation: ready when that ends.
        CloseAll();
        Settle();
        // There is no Settle() between opening and loading, which is what leaves the window
        // current but still animating at the time of the load.
        c.open();
        ASSERT_NE(manager->CurrentWindow(), nullptr);
        run->Load(c.obj, c.actionMode);
        EXPECT_FALSE(run->IsReady());
        Settle();
        EXPECT_TRUE(run->IsReady());
        EXPECT_EQ(run->readyEvents, 1);
        run->Dispose();

        // Already shown: ready inside the load.
        run->readyEvents = 0;
        // Readiness found during the load raises no event: readyEvents was just set to 0, nothing
        // resets it before the next case, and that case expects 0 again after its first load.
        run->Load(c.obj, c.actionMode);
        EXPECT_TRUE(run->IsReady());
        run->Dispose();
        // The next case begins with a load that needs no window to be open, so this one has to be
        // gone and its hiding finished.
        CloseAll();
        Settle();
    }
}

TEST_F(FirstRunWindowStepsTest, ArenaStepLocksTheWindowsButtonsAndPointsLate) {
    kestrune::ui::SelectArenaWindow* window = OpenArenas();
    ASSERT_NE(window, nullptr);
    Settle();
    run->Load(TutorialObject::ArenaItem);
    ASSERT_TRUE(run->IsReady());
    EXPECT_TRUE(window->CloseBtn()->IsLocked());
    EXPECT_TRUE(window->InfoBtn()->IsLocked());
    // Compared by name and in order, so the step must cut its holes from exactly the images the
    // window offers as its mask.
    EXPECT_EQ(run->HoleNames(), NamesOf(window->TutorialMask()));
    EXPECT_FALSE(run->Holes().empty());
    Strings items;
    for (const auto& item : window->GetArenaItems()) items.push_back(item->gameObject()->name());
    EXPECT_EQ(run->UsableNames(), items);
    ASSERT_FALSE(items.empty());

    run->Show();
    EXPECT_EQ(run->Hand(), nullptr);
    // The hand is due between 0.05 and 0.15 seconds after Show: the first wait ends too early for
    // it, and the second brings the total to 0.15.
    RunFor(0.05);
    EXPECT_EQ(run->Hand(), nullptr);
    RunFor(0.1);
    ASSERT_NE(run->Hand(), nullptr);
    EXPECT_TRUE(run->HandOn(window->TutorialAreaTap()));
    EXPECT_EQ(run->finished, 0);

    // Choosing an arena undoes the locks, ends the step and shows the bet tutorial page at once.
    window->GetArenaItems().front()->ItemBtn()->onClick().Invoke();
    // No frame runs after the click is invoked, so the locks, the end of the step and the page
    // switch must all happen inside the click handler itself.
    EXPECT_FALSE(window->CloseBtn()->IsLocked());
    EXPECT_FALSE(window->InfoBtn()->IsLocked());
    EXPECT_EQ(run->finished, 1);
    EXPECT_EQ(CurrentPageName(), "BetScreenTutorial");
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);
}

TEST_F(FirstRunWindowStepsTest, BetResultStepIsPlainAndPointsAtTheRewardAfterASecond) {
    manager->ShowBetResult(BetWin(), "");
    RunFrames(1);
    auto* window = dynamic_cast<kestrune::ui::BetResultWindow*>(manager->CurrentWindow());
    ASSERT_NE(window, nullptr);
    Settle();

    // Without action tracking the step framework refuses it in action mode.
    EXPECT_THROW(run->Load(TutorialObject::BetResultWindowShowReward, true), std::logic_error);
    // The refused load is disposed of before the step is loaded again in plain mode.
    run->Dispose();

    run->Load(TutorialObject::BetResultWindowShowReward, false);
    ASSERT_TRUE(run->IsReady());
    EXPECT_TRUE(run->Holes().empty());
    run->Show();
    // The hand is due one second after Show: 0.9 seconds is too early, and the further 0.2 makes
    // 1.1.
    RunFor(0.9);
    EXPECT_EQ(run->Hand(), nullptr);
    RunFor(0.2);
    ASSERT_NE(run->Hand(), nullptr);
    // Uses HandAimedAt because this hand is mirrored and turned, which moves what HandOn measures.
    // HandAimedAt compares the place of the hand's frame on the canvas, whatever is done to the
    // hand afterwards.
    EXPECT_TRUE(run->HandAimedAt(window->TutorialAreaTap()));
    EXPECT_EQ(HandScale(), (engine::Vector3{1.0f, -1.0f, 1.0f}));
    EXPECT_EQ(HandTurn(), 90);
    // The hand stays when the step hides its graphics; it goes with the step.
    run->step->TryHideGfx();
    EXPECT_NE(run->Hand(), nullptr);
    run->Dispose();
    RunFrames(1);
    EXPECT_EQ(run->Hand(), nullptr);

    // A tap that ends the step before the second cancels the hand for good.
    run->Load(TutorialObject::BetResultWindowShowReward, false);
    run->Show();
    RunFrames(2);
    // Only two frames have passed since Show, so the one-second wait for the hand is still pending
    // when the step ends. The 1.5 seconds run below would show a hand that had merely been
    // delayed.
    TapDimLayer();
    EXPECT_EQ(run->finished, 1);
    run->Dispose();
    RunFor(1.5);
    EXPECT_EQ(run->Hand(), nullptr);
}

TEST_F(FirstRunWindowStepsTest, EitherLevelUpButtonFinishesTheChainAndShowsTheCollection) {
    for (const char* button : {"CloseBtn", "OkBtn"}) {
        SCOPED_TRACE(button);
        // The same step and recorder serve both passes, so what the first button left behind is
        // cleared before the second is tried.
        run->tutorial.calls.clear();
        run->finished = 0;
        manager->ShowUserLevelUp(LevelUp(), nullptr);
        RunFrames(1);
        auto* window = dynamic_cast<kestrune::ui::LeveUpWindow*>(manager->CurrentWindow());
        ASSERT_NE(window, nullptr);
        Settle();
        run->Load(TutorialObject::LevelUpWindowShow);
        ASSERT_TRUE(run->IsReady());
        EXPECT_EQ(run->HoleNames(), NamesOf(window->TutorialMask()));
        EXPECT_EQ(run->UsableNames(),
                  (Strings{NameOf(window->CloseBtn()), NameOf(window->OkBtn())}));

        run->Show();
        RunFor(0.9);
        EXPECT_EQ(run->Hand(), nullptr);
        RunFor(0.2);
        ASSERT_NE(run->Hand(), nullptr);
        EXPECT_TRUE(run->HandOn(window->OkBtn()));
        EXPECT_TRUE(run->tutorial.calls.empty());

        // The page lives through both passes and its count keeps growing, so the check is for one
        // more than before the tap, not for a fixed total.
        const int preloads = collectionsPage->Count("Preload(tab 0)");
        ASSERT_TRUE(Click(Path("LevelUp", button)));
        // The whole list is compared, so a further call to the tutorial, such as ending the battle
        // part, would fail here too.
        EXPECT_EQ(run->tutorial.calls, Strings{"finish all"});
        EXPECT_EQ(run->finished, 1);
        EXPECT_EQ(CurrentPageName(), "Collections");
        EXPECT_EQ(collectionsPage->Count("Preload(tab 0)"), preloads + 1);
        run->Dispose();
        EXPECT_EQ(run->Hand(), nullptr);
        Settle();
        CloseAll();
        Settle();
    }
}

TEST_F(FirstRunWindowStepsTest, ChestRewardStepLeavesTheWholeWindowAndEndsWhenTheSummaryCloses) {
    manager->ShowChestReward(std::make_shared<kestrune::Drops>(), 1, nullptr, false);
    RunFrames(1);
    auto* window = dynamic_cast<kestrune::ui::ChestRewardWindow*>(manager->CurrentWindow());
    ASSERT_NE(window, nullptr);
    Settle();
    run->Load(TutorialObject::RewardLevelUpShow);
    ASSERT_TRUE(run->IsReady());
    EXPECT_TRUE(run->Holes().empty());
    // With no holes cut, the window object itself is the one thing left usable, so taps anywhere
    // in the reward sequence keep working.
    EXPECT_EQ(run->Usable(), std::vector<engine::GameObject*>{window->gameObject()});

    run->Show();
    RunFor(1.1);
    ASSERT_NE(run->Hand(), nullptr);
    EXPECT_TRUE(run->HandOn(window->TutorialTapArea()));
    // Raises the close event directly instead of tapping through the rewards. The window stays
    // current, so the second half can load the step on it again without reopening it.
    window->OnClose.Raise();
    EXPECT_EQ(run->finished, 1);
    EXPECT_EQ(run->Hand(), nullptr);
    run->Dispose();

    // Closed within the second: the hand never comes.
    run->finished = 0;
    run->Load(TutorialObject::RewardLevelUpShow);
    run->Show();
    RunFor(0.5);
    window->OnClose.Raise();
    EXPECT_EQ(run->finished, 1);
    // Brings the time since Show to 1.5 seconds, past the moment at which the hand would have
    // come.
    RunFor(1.0);
    EXPECT_EQ(run->Hand(), nullptr);
    run->Dispose();
}

TEST_F(FirstRunWindowStepsTest, QuestsStepWaitsForTheLastWindowAndHidesItsHandUnderWindows) {
    bottomPanel->Show();
    manager->ShowUserLevelUp(LevelUp(), nullptr);
    RunFrames(1);
    ASSERT_NE(manager->CurrentWindow(), nullptr);
    run->Load(TutorialObject::QuestsBottomPanelBtn);
    EXPECT_FALSE(run->IsReady());

    CloseAll();
    // Checked without running a frame: closing the last window must make the step ready at once.
    EXPECT_TRUE(run->IsReady());
    EXPECT_EQ(run->readyEvents, 1);
    // Unlike the window steps above, this one has its hand as soon as it is ready, before Show is
    // called.
    ASSERT_NE(run->Hand(), nullptr);
    run->Show();
    EXPECT_TRUE(run->Holes().empty());
    EXPECT_TRUE(run->Usable().empty());
    EXPECT_TRUE(run->HandAimedAt(bottomPanel->AchievementBtn()->TutorialAreaTap()));
    EXPECT_EQ(HandScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(HandTurn(), 110);
    // Tracking released the tutorial's HUD lock and the locker.
    EXPECT_EQ(run->tutorial.calls, (Strings{"unlock", "release locker"}));

    // A window shown meanwhile takes the hand away; closing every window brings it back.
    manager->ShowUserLevelUp(LevelUp(), nullptr);
    RunFrames(1);
    EXPECT_EQ(run->Hand(), nullptr);
    CloseAll();
    EXPECT_NE(run->Hand(), nullptr);
    // Still 1, because the second closing of all windows brings back the hand but does not
    // announce readiness again.
    EXPECT_EQ(run->readyEvents, 1);

    // Two taps within the half second finish the step once, half a second after the first.
    const std::string questsBtn = PathOf(*bottomPanel->AchievementBtn()->gameObject());
    ASSERT_TRUE(Click(questsBtn));
    EXPECT_EQ(questsTaps, 1);
    RunFor(0.2);
    ASSERT_TRUE(Click(questsBtn));
    EXPECT_EQ(questsTaps, 2);
    EXPECT_EQ(run->finished, 0);
    // The waits add up to 0.5 seconds from the first tap but only 0.3 from the second. If the
    // second tap restarted the wait, the step would end at 0.7 and the next check would still see
    // 0.
    RunFor(0.3);
    EXPECT_EQ(run->finished, 1);
    // Runs past the point half a second after the second tap, where a second finish would appear
    // if each tap had started its own wait.
    RunFor(1.0);
    EXPECT_EQ(run->finished, 1);
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);
}

TEST_F(FirstRunWindowStepsTest, QuestsStepDisposedWithinTheHalfSecondNeverFinishes) {
    bottomPanel->Show();
    run->Load(TutorialObject::QuestsBottomPanelBtn);
    ASSERT_TRUE(run->IsReady());
    run->Show();
    ASSERT_TRUE(Click(PathOf(*bottomPanel->AchievementBtn()->gameObject())));
    run->Dispose();
    // Twice the half-second wait, so a finish still pending after the disposal would have fired by
    // now.
    RunFor(1.0);
    EXPECT_EQ(run->finished, 0);
}

}  // namespace
}  // namespace uitest
