// The last own step of the modify-card scenario in the shipped mutation progress window.

#include "ShowMeHowFakes.h"
#include "ui/collection/MutationFixture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Time.h"
#include "tutorial/steps/SMHModifyCard_CloseCharacterMutationProgressWindowController.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using kestrune::ui::CharacterMutationProgressWindow;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;
using Step = kestrune::SMHModifyCard_CloseCharacterMutationProgressWindowController;

// The using-declaration makes ShowWindow public here, so Open can hand the manager a window the
// test built itself.
class ShownProgressWindows final : public kestrune::ui::WindowsManager {
public:
    using WindowsManager::ShowWindow;
};

class ShowMeHowProgressWindowTest : public MutationTest {
protected:
    void SetUp() override {
        MutationTest::SetUp();
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
        shown = std::make_unique<ShownProgressWindows>();
        screens = std::make_unique<kestrune::ui::ScreensManager>(kestrune::ui::GameContentScreens{});
    }
    // The time scale is a static engine setting that one test sets to zero, so it goes back to 1
    // before later tests run. After that the order follows the pointers: driver refers to step and
    // fake, and step was given plain pointers to shown and screens, so the users go before what
    // they use.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        driver.reset();
        step.reset();
        fake.reset();
        screens.reset();
        shown.reset();
        MutationTest::TearDown();
    }
    void Open() {
        window = CreateComponent<CharacterMutationProgressWindow>(
            CharacterMutationProgressWindow::TemplateName);
        window->Init(nullptr, nullptr, nullptr, nullptr);
        window->Preload(uiFactory, characters.get(), game, windows, nullptr, Card());
        // The window is shown and given two frames before the step exists, so the step has to cope
        // with a window that is already open. StartModification must come before Open, because the
        // window takes its card in Preload.
        shown->ShowWindow(window);
        RunFrames(2);
        step = std::make_unique<Step>(shown.get(), screens.get());
        driver = std::make_unique<StepDriver>(
            *step, *fake, TutorialObject::SMHModifyCard_CharacterMutationProgressWindowClose);
    }
    // The hand must lie on the close area, be mirrored in y and be turned by 90 degrees. The scale
    // is compared exactly, while the angle gets a tolerance of 0.01 degrees: 90.005 passes and
    // 90.02 does not.
    bool HandUpsideDownOnClose() const {
        if (!fake->HandOn(window->CloseBtnAreaTap())) return false;
        const engine::Vector3 scale = fake->Hand()->transform()->localScale();
        return scale.x == 1.0f && scale.y == -1.0f &&
               std::fabs(fake->Hand()->transform()->localEulerAngles().z - 90.0f) < 0.01f;
    }

    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<ShownProgressWindows> shown;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    CharacterMutationProgressWindow* window = nullptr;
    std::unique_ptr<Step> step;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowProgressWindowTest, TheSpeedUpIsHiddenAndClosingShowsTheQuestsOneSecondLater) {
    StartModification(3000);
    Open();
    EXPECT_FALSE(step->IsReadyForInteraction());
    RunFor(0.5);
    ASSERT_TRUE(step->IsReadyForInteraction());
    EXPECT_FALSE(window->SpeedUpBtn()->gameObject()->activeSelf());
    EXPECT_TRUE(HandUpsideDownOnClose());
    // The step names the window's parent, not the window itself. The size is asserted because the
    // next line reads index 0.
    ASSERT_EQ(step->EnumerateNeededGuiObjectsForAction().size(), 1u);
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction()[0],
              window->transform()->parent()->gameObject());

    // With game time stopped before the tap, the delay can only pass if it is counted in real
    // time.
    engine::Time::SetTimeScale(0.0f);
    Tap(window, "CloseBtn");
    // Checked before any frame runs, so the log entry has to be written within the tap itself.
    EXPECT_EQ(fake->logs, (std::vector<std::pair<int, int>>{{7, 0}}));
    RunFrames(1);
    EXPECT_EQ(fake->Hand(), nullptr);
    RunFor(0.9);
    EXPECT_EQ(driver->actions, 0);
    EXPECT_TRUE(fake->progress.empty());
    // 0.9 seconds were too few for the action; with these 0.2 about 1.1 seconds have gone by since
    // the tap, just past the one-second delay.
    RunFor(0.2);
    EXPECT_EQ(driver->actions, 1);
    EXPECT_EQ(fake->progress, (std::vector<std::pair<int, int>>{{4, 1}}));
    EXPECT_EQ(screens->CurrentScreenType(), kestrune::ui::ScreenType::DailyQuest);
}

TEST_F(ShowMeHowProgressWindowTest, TheHandFollowsTheRevealToTheOkButton) {
    StartModification(100);
    FinishModification();
    Open();
    engine::RectTransform* waitRect = nullptr;
    auto waits = window->OnAnimationWaitTapEvent.Subscribe(
        [&waitRect](engine::RectTransform* rect) { waitRect = rect; });
    RunFor(0.5);
    ASSERT_TRUE(step->IsReadyForInteraction());
    bool waitTapped = false;
    // The wait is capped at 600 frames, so a tap area that never appears leads to the else branch
    // instead of hanging the test.
    for (int i = 0; i < 600 && !ActiveAt(window, "AnimationContent/TapArea"); ++i) RunFrames(1);
    if (ActiveAt(window, "AnimationContent/TapArea")) {
        waitTapped = true;
        RunFrames(1);
        ASSERT_NE(waitRect, nullptr);
        EXPECT_TRUE(fake->HandOn(waitRect));
        Tap(window, "AnimationContent/TapArea");
    } else {
        // Skipping lets the later checks still run, but waitTapped stays false and the last
        // expectation then fails.
        Tap(window, "SkipBtn");
    }
    for (int i = 0; i < 600 && window->State() != CharacterMutationProgressWindow::EState::Complete;
         ++i) {
        RunFrames(1);
    }
    ASSERT_EQ(window->State(), CharacterMutationProgressWindow::EState::Complete);
    EXPECT_EQ(fake->Hand(), nullptr);
    // The hand is gone when the window turns Complete and is looked for on the OK button only
    // three frames later.
    RunFrames(3);
    EXPECT_TRUE(fake->HandOn(showmehowtest::RectOf(window->OkBtn())));
    EXPECT_TRUE(waitTapped);
}

TEST_F(ShowMeHowProgressWindowTest, DisposalDuringTheLastSecondCancelsTheQuestsPage) {
    StartModification(3000);
    Open();
    RunFor(0.5);
    Tap(window, "CloseBtn");
    // Only the driver is dropped, half-way through the delay; the step object lives on. The 1.5
    // seconds that follow outlast the one-second delay, so a timer still running would show up as
    // progress or as the quests page.
    driver.reset();
    RunFor(1.5);
    EXPECT_TRUE(fake->progress.empty());
    EXPECT_NE(screens->CurrentScreenType(), kestrune::ui::ScreenType::DailyQuest);
}

}  // namespace
}  // namespace uitest
