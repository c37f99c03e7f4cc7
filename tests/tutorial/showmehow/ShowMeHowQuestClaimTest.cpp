// The claim step that ends three show-me-how scenarios, on the shipped quests page.

#include "ShowMeHowFakes.h"
#include "content/library/ITargetingService.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Button.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/ModifiersController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "support/GameClientParts.h"
#include "tutorial/steps/SMH_TakeQuestItemDropReadyController.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/shop/BaseQuestItem.h"
#include "ui/shop/DailyQuestScreen.h"
#include "ui/shop/FixedQuestItem.h"
#include "ui/shop/IQuestsTutorial.h"
#include "ui/shop/IQuestsWindows.h"
#include "ui/shop/QuestsScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using kestrune::ui::FixedQuestItem;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;

// Values for the state field of a fixed quest record. Open uses kDropReady unless told otherwise,
// which gives the row that can be claimed.
constexpr int kActive = 1;
constexpr int kDropReady = 2;

// Passes whatever targeting it is asked about, so no quest can drop out of the page on account of
// its targeting.
class AllTargeting final : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// The quests page's side of the tutorial: the claimable show-me-how row goes to the step.
class PageTutorial final : public kestrune::ui::IQuestsTutorial {
public:
    // Keeps a reference to the fake, so the fake must outlive this object; TearDown resets
    // pageTutorial before fake for that reason.
    explicit PageTutorial(FakeShowMeHowTutorial& steps) : _steps(steps) {}
    bool IsPlaying() const override { return false; }
    std::int32_t PlayingStep() const override { return 0; }
    std::int32_t GetStepByTypeTriggerId(std::int32_t) const override { return 0; }
    void ActivateTrigger(std::int32_t) override {}
    // Read from the fake at each call, so a test picks the scenario by setting currentQuestType,
    // which the tests here do before Open.
    std::int32_t SMHCurrentQuestType() const override { return _steps.currentQuestType; }
    // Passes the row on through the fake's event, the same event that the null-row test raises by
    // hand.
    void SMHDropReady(FixedQuestItem* row) override { _steps.showMeHowQuest.Raise(row); }
    bool CheckNeedShowSMH(std::int32_t, std::int32_t) override { return true; }
    void RunSMHMakeBet(std::int32_t) override {}
    void RunSMHSendCardToBattle(std::int32_t) override {}
    void RunSMHModifyCard(std::int32_t) override {}
    void RunSMHDungeon(std::int32_t) override {}
    void LockShowNews() override {}
    void LogSMHModifyCard(kestrune::ShowMeHowPlace, kestrune::ShowMeHowStatus) override {}
    void ClearSMHData(std::int32_t type) override { cleared.push_back(type); }
    std::vector<std::int32_t> cleared;

private:
    FakeShowMeHowTutorial& _steps;
};

// Both calls do nothing, and the action handed to the second is dropped without being run.
class NoQuestsWindows final : public kestrune::ui::IQuestsWindows {
public:
    void ShowDailyQuestInfoMiniTutorial() override {}
    void ShowShowMeHowNotEnoughSmth(kestrune::ui::ScreensManager*, ShowMeHowNotEnoughType,
                                    kestrune::ui::Window::Action) override {}
};

// Open builds the page and StartStep puts the step on it. The tests vary what happens between the
// two: with no frames in between, the step is there before the page has run, while half a second
// in between gives it a page that is already up.
class ShowMeHowQuestClaimTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        settings =
            std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
        pageTutorial = std::make_unique<PageTutorial>(*fake);
    }
    // Driver and step go first because they use the screens manager and the fake. The time scale
    // is restored for the tests that follow, since one test here stops it.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        driver.reset();
        step.reset();
        screens.reset();
        characters.reset();
        modifiersController.reset();
        energy.reset();
        pageTutorial.reset();
        fake.reset();
        QuestsTest::TearDown();
    }
    // The week with one open day, and the modify-card quest claimable.
    void Open(int modifyQuestState = kDropReady) {
        // Seven days are filled alike, but with the last available day at 0 only the first is
        // open. Their quest 21 is merely active, so it offers no second row to claim.
        Week().LastAvailableDay = 0;
        std::vector<kestrune::DailyQuestData::Day> days(7);
        for (auto& day : days) day.Quests = {Quest(21, 1, kActive)};
        Week().Days = days;
        // The only fixed record has key 4, which is also the id and the type of the "Modify" entry
        // below. That is why the tests set currentQuestType to 4 and look for Row(4).
        FixedRecords() = {{4, modifyQuestState, 1, 0}};
        LoadLibrary(R"([{"id": 3, "title": "Send", "type": 3, "condition": 1},
                        {"id": 4, "title": "Modify", "type": 4, "condition": 1}])");
        MakeControllers();
        energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, settings);
        modifiersController =
            std::make_shared<kestrune::ModifiersController>(player, nullptr, settings);
        engine::GameObject* root = Create("DailyQuest");
        screen = root->GetComponent<kestrune::ui::DailyQuestScreen>();
        kestrune::ui::GameContentScreens pages;
        pages.DailyQuest = screen;
        // The manager takes the pages when it is built, so the screen has to be found first; the
        // screen then gets the manager in its first Init.
        screens = std::make_shared<kestrune::ui::ScreensManager>(pages);
        screen->Init(screens.get(), nullptr, nullptr, uiFactory);
        screen->Init(dailyQuests, fixedQuestsController, nullptr, player, settings,
                     pageTutorial.get(), characters, modifiersController, energy,
                     std::make_shared<AllTargeting>());
        screen->SetQuestServices(&game, &windows);
        // The switch comes last, when the page already has its controllers, its tutorial and its
        // quest services.
        screens->SwitchToDailyQuest(kestrune::ui::SlideDirection::None);
    }
    // Needs Open first: until then screens is null and the step would be built on a null pointer.
    void StartStep() {
        step = std::make_unique<kestrune::SMH_TakeQuestItemDropReadyController>(screens.get());
        driver = std::make_unique<StepDriver>(*step, *fake, TutorialObject::SMH_QuestItemDropReady);
    }
    // Empty entries are skipped. The search stops at the first row with the key, and the cast
    // gives null if that row is not a FixedQuestItem, so null can mean a missing row or one of
    // another kind.
    FixedQuestItem* Row(int key) const {
        for (const auto& row : screen->Quests())
            if (row && row->GetLibId() == key) return dynamic_cast<FixedQuestItem*>(row.get());
        return nullptr;
    }
    // Null when row 4 is not there, so a test must be sure of the row before it uses the result.
    kestrune::ui::TextBtn* Claim() const { return Row(4) != nullptr ? Row(4)->ClaimBtn() : nullptr; }
    // Matches any part of a line, so a test can look for a short piece such as "questItem is null"
    // without the prefix.
    bool Logged(const std::string& text) const {
        const auto& lines = logged();
        return std::any_of(lines.begin(), lines.end(), [&text](const testsupport::LoggedLine& line) {
            return line.text.find(text) != std::string::npos;
        });
    }

    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiersController;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<PageTutorial> pageTutorial;
    NoQuestsWindows windows;
    kestrune::ui::DailyQuestScreen* screen = nullptr;
    std::unique_ptr<kestrune::SMH_TakeQuestItemDropReadyController> step;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowQuestClaimTest, TheHandReachesTheClaimThreeFramesAfterTheRowAndTheClaimEndsTheStep) {
    fake->currentQuestType = 4;
    Open();
    StartStep();
    EXPECT_FALSE(step->IsReadyForInteraction());
    RunFor(0.5);
    ASSERT_TRUE(step->IsReadyForInteraction());
    ASSERT_NE(Claim(), nullptr);
    EXPECT_TRUE(fake->HandOn(showmehowtest::RectOf(Claim())));
    EXPECT_TRUE(fake->HandTurned());
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{Claim()->gameObject()}));

    // The click is raised directly on the button, and no frame runs before the four checks below,
    // so claim, completion and action must all happen within the click.
    Claim()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(game.fixedClaims, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(fake->completed, 1);
    EXPECT_EQ(driver->actions, 1);
    // Four seconds outlast the three-second end that an unclaimed row gets. If the claim left that
    // timer running, the counts would rise to 2.
    RunFor(4.0);
    EXPECT_EQ(fake->completed, 1);
    EXPECT_EQ(driver->actions, 1);
}

TEST_F(ShowMeHowQuestClaimTest, OnAReadyPageTheRowComesAtOnceAndTheHandThreeFramesLater) {
    fake->currentQuestType = 4;
    Open();
    // The page gets half a second to itself, so its row is ready before the step asks for it and
    // only the step's own frame wait is left to measure.
    RunFor(0.5);
    StartStep();
    EXPECT_FALSE(step->IsReadyForInteraction());
    // Two frames are still too few and the third brings the hand, which pins the wait to exactly
    // three frames.
    RunFrames(2);
    EXPECT_FALSE(step->IsReadyForInteraction());
    EXPECT_EQ(fake->Hand(), nullptr);
    RunFrames(1);
    EXPECT_TRUE(step->IsReadyForInteraction());
    EXPECT_NE(fake->Hand(), nullptr);
}

TEST_F(ShowMeHowQuestClaimTest, WithoutAClaimTheScenarioEndsThreeSecondsLaterInRealTime) {
    fake->currentQuestType = 4;
    Open();
    StartStep();
    RunFor(0.5);
    ASSERT_TRUE(step->IsReadyForInteraction());
    // Stopping game time shows that the wait runs in real time. The checks fall 2.8 and 3.1
    // seconds after this point, on either side of the three-second end.
    engine::Time::SetTimeScale(0.0f);
    RunFor(2.8);
    EXPECT_EQ(fake->completed, 0);
    RunFor(0.3);
    EXPECT_EQ(fake->completed, 1);
    EXPECT_EQ(driver->actions, 1);
    EXPECT_TRUE(game.fixedClaims.empty());
    // The row stays claimable, and claiming it no longer feeds the step.
    Claim()->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(game.fixedClaims, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(fake->completed, 1);
}

TEST_F(ShowMeHowQuestClaimTest, WithoutAScenarioThePageOnlyLogsTheQuestType) {
    // currentQuestType is left at the fake's default, which the logged line below shows as -1.
    Open();
    StartStep();
    RunFor(1.0);
    EXPECT_FALSE(step->IsReadyForInteraction());
    EXPECT_TRUE(Logged("[Show me How] : TakeQuestItemDropReadyController QuestType = -1"));
    EXPECT_EQ(fake->Hand(), nullptr);
}

TEST_F(ShowMeHowQuestClaimTest, WithoutAClaimableRowTheStepWaitsAndANullRowIsLogged) {
    fake->currentQuestType = 4;
    // With the record only active the page has no claimable row to pass on, so the step stays
    // unready without logging a null row.
    Open(kActive);
    StartStep();
    RunFor(1.0);
    EXPECT_FALSE(step->IsReadyForInteraction());
    EXPECT_FALSE(Logged("questItem is null"));
    // Raised by hand to stand for a page that passes on no row. The step must log it and stay
    // without a hand.
    fake->showMeHowQuest.Raise(nullptr);
    RunFor(0.5);
    EXPECT_TRUE(Logged("[Show me How] : TakeQuestItemDropReadyController questItem is null"));
    EXPECT_FALSE(step->IsReadyForInteraction());
    EXPECT_EQ(fake->Hand(), nullptr);
}

TEST_F(ShowMeHowQuestClaimTest, DisposalBeforeTheFrameWaitEndsLeavesNoHand) {
    fake->currentQuestType = 4;
    Open();
    RunFor(0.5);
    StartStep();
    // The driver goes before a single frame has run. Four frames are one more than the hand needs,
    // so a frame wait that survived would have placed it by then. The step itself still exists and
    // can be asked whether it is ready.
    driver.reset();
    RunFrames(4);
    EXPECT_EQ(fake->Hand(), nullptr);
    EXPECT_FALSE(step->IsReadyForInteraction());
}

}  // namespace
}  // namespace uitest
