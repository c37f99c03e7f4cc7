// The arena step of the send-card scenario in the shipped arena window.

#include "ShowMeHowFakes.h"
#include "ui/bets/BetsWindowsScene.h"
#include "platform/engine/core/GameObject.h"
#include "content/cache/FileCacheConfiguration.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Button.h"
#include "tutorial/steps/SMHSendCardToBattle_SelectArenaWindowByQuestController.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using kestrune::ui::SelectArenaWindow;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;
using Step = kestrune::SMHSendCardToBattle_SelectArenaWindowByQuestController;

// The using-declaration gives ShowWindow public access, so the fixture can put a window it has
// built itself on show with a direct call.
class ShownArenaWindows final : public kestrune::ui::WindowsManager {
public:
    using WindowsManager::ShowWindow;
};

// Runs the arena step against a real arena window. SetUp makes the fake tutorial and the two
// managers, Open builds and shows the window and then attaches the step, and the test moves time
// on and reads the hand through HandRow.
class ShowMeHowArenaWindowTest : public BetsWindowsTest {
protected:
    void SetUp() override {
        BetsWindowsTest::SetUp();
        // A loopback host keeps the requests of the file cache on this machine.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
        shown = std::make_unique<ShownArenaWindows>();
        screens = std::make_unique<kestrune::ui::ScreensManager>(kestrune::ui::GameContentScreens{});
    }
    void TearDown() override {
        // The time scale is global and the test sets it to zero, so it goes back to 1 here, or
        // later tests would run with scaled time standing still.
        engine::Time::SetTimeScale(1.0f);
        // Users go before what they use: the driver was given the step and the fake, and the step
        // was given raw pointers to both managers.
        driver.reset();
        step.reset();
        fake.reset();
        screens.reset();
        shown.reset();
        BetsWindowsTest::TearDown();
    }
    void Open() {
        LoadArenas(R"([{"id": 1, "title": "Pit", "type": "Power", "enabled": true},
                       {"id": 2, "title": "Ring", "type": "Power", "enabled": true},
                       {"id": 3, "title": "Yard", "type": "Power", "enabled": true},
                       {"id": 4, "title": "Glade", "type": "Beauty", "enabled": true}])");
        engine::GameObject* root = Create(SelectArenaWindow::TemplateName);
        window = root->GetComponent<SelectArenaWindow>();
        window->Init(shown.get(), analytics, player, nullptr);
        window->Preload(Card(0), characters.get(), game, uiFactory, nullptr, nullptr, nullptr);
        shown->ShowWindow(window);
        // The step is made once the window is on show, and the driver then binds it to the fake
        // under the arena item's tutorial object.
        step = std::make_unique<Step>(shown.get(), screens.get());
        driver = std::make_unique<StepDriver>(*step, *fake,
                                              TutorialObject::SMHSendCardToBattle_ArenaItemByQuest);
    }
    // Gives the index of the first row whose tap area holds the hand, or -1 when no row does, so a
    // hidden hand would show up as -1 in the sampled list.
    int HandRow() const {
        for (std::size_t i = 0; i < window->GetArenaItems().size(); ++i)
            if (fake->HandOn(window->GetArenaItems()[i]->AreaTapRect())) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<ShownArenaWindows> shown;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    SelectArenaWindow* window = nullptr;
    std::unique_ptr<Step> step;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowArenaWindowTest, TheHandRestsOnEveryArenaAndATapShowsTheQuestsTwoSecondsLater) {
    Open();
    // Showing the window is not enough for the step to be ready; it becomes so after Settle.
    EXPECT_FALSE(step->IsReadyForInteraction());
    Settle();
    ASSERT_TRUE(step->IsReadyForInteraction());
    ASSERT_EQ(window->GetArenaItems().size(), 4u);
    std::vector<engine::GameObject*> rows;
    for (const auto& row : window->GetArenaItems()) rows.push_back(row->gameObject());
    // The vectors are compared element by element, so the step has to name every row, the Beauty
    // arena included, in the order of the list.
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction(), rows);

    std::vector<int> seen;
    // One second of offset puts each sample in the middle of a 2 s rest: at 1, 3, 5, 7 and 9 s the
    // hand is on rows 0, 1, 2, 3 and 0 again.
    RunFor(1.0);
    for (int i = 0; i < 5; ++i) {
        seen.push_back(HandRow());
        RunFor(2.0);
    }
    // A pass of 2 s per row; the fourth row's rest is the pause.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(fake->HandTurned());

    // With a time scale of zero, a wait on scaled time would not end, so the action below shows
    // that the step counts real time.
    engine::Time::SetTimeScale(0.0f);
    window->GetArenaItems()[1]->ItemBtn()->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(fake->Hand(), nullptr);
    // The tap does its usual work at once: the battle exists while the step's own action is still
    // waiting.
    EXPECT_EQ(game->battles.size(), 1u);
    RunFor(1.9);
    EXPECT_EQ(driver->actions, 0);
    // 1.9 s falls short of the two-second wait and 2.1 s passes it, which bounds the delay from
    // both sides.
    RunFor(0.2);
    EXPECT_EQ(driver->actions, 1);
    EXPECT_EQ(fake->progress, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::DailyQuest);
}

}  // namespace
}  // namespace uitest
