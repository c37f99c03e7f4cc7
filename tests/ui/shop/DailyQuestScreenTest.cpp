/*
 * Runs the daily quest page with real controllers and a real ScreensManager, while recording fakes
 * take the place of the tutorial, the windows and the game. A test sets the week, fixed records,
 * energy or tutorial step it needs, then calls Open, which builds the page and switches to it.
 * Clicks and CheckRun calls then go through DailyQuestScreen, and their effect is read from the
 * rows on the page, the current screen type and the lists the fakes have filled.
 */
#include "ui/shop/QuestsScene.h"

#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/ModifiersController.h"
#include "player/SettingsController.h"
#include "server/responses/ECharState.h"
#include "support/GameClientParts.h"
#include "ui/bubbles/DayBubble.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/shop/BaseQuestItem.h"
#include "ui/shop/DailyQuestScreen.h"
#include "ui/shop/DayItem.h"
#include "ui/shop/FixedQuestItem.h"
#include "ui/shop/IQuestsTutorial.h"
#include "ui/shop/IQuestsWindows.h"
#include "ui/shop/QuestItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::ScreenType;
using kestrune::ui::BaseQuestItem;
using kestrune::ui::DailyQuestScreen;
using kestrune::ui::DayItem;
using kestrune::ui::FixedQuestItem;
using kestrune::ui::IQuestsWindows;
using NotEnough = IQuestsWindows::ShowMeHowNotEnoughType;

// Quest states, used for the weekly quests and the fixed records alike. kDropReady is the
// claimable one.
constexpr int kActive = 1;
constexpr int kDropReady = 2;
constexpr int kComplete = 3;

// Passes every targeting but those named "never".
class ListTargeting final : public kestrune::ITargetingService {
public:
    // The type of a targeting is not looked at: a missing or empty list passes, and a list with an
    // entry fails. Of the quests in kFixedQuests, 1 to 5 have none and pass, while 6 and 7 have
    // one and fail.
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>& t) override {
        return !t || t->empty();
    }
};

// Answers the page's questions from plain fields and stores what it is told. The four Run methods
// share one list, so a run is told apart by its quest type alone: 2 for a bet, 4 for a card
// modification.
class RecordingTutorial final : public kestrune::ui::IQuestsTutorial {
public:
    // Step 0 stands for no step, so a test starts the tutorial by giving playingStep another
    // value.
    bool IsPlaying() const override { return playingStep != 0; }
    std::int32_t PlayingStep() const override { return playingStep; }
    // Trigger 25 maps to step 9, so playingStep = 9 puts the tutorial at that trigger's step.
    std::int32_t GetStepByTypeTriggerId(std::int32_t trigger) const override {
        return trigger == 25 ? 9 : 0;
    }
    void ActivateTrigger(std::int32_t trigger) override { triggers.push_back(trigger); }
    std::int32_t SMHCurrentQuestType() const override { return currentType; }
    void SMHDropReady(FixedQuestItem* row) override { dropReady.push_back(row); }
    bool CheckNeedShowSMH(std::int32_t, std::int32_t) override { return needModifyRun; }
    void RunSMHMakeBet(std::int32_t type) override { runs.push_back(type); }
    void RunSMHSendCardToBattle(std::int32_t type) override { runs.push_back(type); }
    void RunSMHModifyCard(std::int32_t type) override { runs.push_back(type); }
    void RunSMHDungeon(std::int32_t type) override { runs.push_back(type); }
    void LockShowNews() override { ++newsLocks; }
    void LogSMHModifyCard(kestrune::ShowMeHowPlace place, kestrune::ShowMeHowStatus status) override {
        logs.emplace_back(static_cast<int>(place), static_cast<int>(status));
    }
    void ClearSMHData(std::int32_t type) override { cleared.push_back(type); }

    std::int32_t playingStep = 0;
    // -1 matches no quest type in the list, which leaves the page free to show its hand.
    std::int32_t currentType = -1;
    bool needModifyRun = true;
    std::vector<std::int32_t> triggers, runs, cleared;
    std::vector<FixedQuestItem*> dropReady;
    // Place first, then status, both as their enum numbers.
    std::vector<std::pair<int, int>> logs;
    int newsLocks = 0;
};

class RecordingQuestsWindows final : public IQuestsWindows {
public:
    void ShowDailyQuestInfoMiniTutorial() override { ++miniTutorials; }
    // Keeps only the reason. The action is dropped without being called, so nothing that would
    // follow the window happens in these tests.
    void ShowShowMeHowNotEnoughSmth(kestrune::ui::ScreensManager*, ShowMeHowNotEnoughType type,
                                    kestrune::ui::Window::Action) override {
        notEnough.push_back(type);
    }
    int miniTutorials = 0;
    std::vector<ShowMeHowNotEnoughType> notEnough;
};

// The show-me-how quests and an ordinary fixed quest, as the favourite tab lists them.
constexpr const char* kFixedQuests = R"([
    {"id": 1, "title": "Sign in", "type": 1, "condition": 1},
    {"id": 2, "title": "Bet", "type": 2, "condition": 5, "enableHand": true},
    {"id": 3, "title": "Send", "type": 3, "condition": 1},
    {"id": 4, "title": "Modify", "type": 4, "condition": 1},
    {"id": 5, "title": "Dungeon", "type": 5, "condition": 1},
    {"id": 6, "title": "Gone", "type": 1, "condition": 1, "targeting": [{"type": "never"}]},
    {"id": 7, "title": "Old", "type": 1, "condition": 1, "targeting": [{"type": "never"}]}])";

class DailyQuestScreenTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        settings = std::make_shared<kestrune::SettingsController>(testsupport::MakeTestGameStorage());
    }
    void TearDown() override {
        root = nullptr;
        // The screen manager goes before the controllers, and these go before the base class takes
        // down what they were built on.
        screens.reset();
        characters.reset();
        modifiersController.reset();
        energy.reset();
        QuestsTest::TearDown();
    }

    // The week: day 1 open, its quests claimable, active and completed in mixed order.
    void SetUpWeek(int lastAvailableDay = 0) {
        // Counts from 0: the default opens Day1 alone, and the tabs Day2 to Day7 stay locked.
        Week().LastAvailableDay = lastAvailableDay;
        std::vector<kestrune::DailyQuestData::Day> days(7);
        days[0].Quests = {Quest(11, 1, kActive), Quest(12, 1, kDropReady), Quest(13, 1, kComplete),
                          Quest(14, 1, kDropReady), Quest(15, 2, kActive)};
        // Days 2 to 7 get one active quest each, with ids 21 to 26, so a row from a locked day
        // would show up in Listed.
        for (int d = 1; d < 7; ++d) days[d].Quests = {Quest(20 + d, 3, kActive)};
        Week().Days = days;
    }

    // Both Init overloads and SetQuestServices come before the switch, because showing the page
    // already lists quests and activates triggers. The half second lets the switch finish before a
    // test looks at the page.
    void Open(const std::string& fixedQuests = kFixedQuests) {
        LoadLibrary(fixedQuests);
        MakeControllers();
        energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, settings);
        modifiersController = std::make_shared<kestrune::ModifiersController>(player, nullptr, settings);
        root = Create("DailyQuest");
        screen = root->GetComponent<DailyQuestScreen>();
        kestrune::ui::GameContentScreens pages;
        pages.DailyQuest = screen;
        screens = std::make_shared<kestrune::ui::ScreensManager>(pages);
        screen->Init(screens.get(), nullptr, nullptr, uiFactory);
        screen->Init(dailyQuests, fixedQuestsController, nullptr, player, settings, &tutorial,
                     characters, modifiersController, energy, std::make_shared<ListTargeting>());
        screen->SetQuestServices(&game, &windows);
        screens->SwitchToDailyQuest(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }

    // The rows' keys in their order on the page.
    std::vector<int> Listed() const {
        // Reads the child order under the content, which is the order on the page, and skips
        // children that are not quest rows. Row searches the screen's own list instead.
        std::vector<int> ids;
        engine::Transform* content = root->transform()->Find("Quests/Viewport/Content");
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<BaseQuestItem>())
                ids.push_back(row->GetLibId());
        return ids;
    }
    DayItem* Tab(const std::string& name) const {
        return root->transform()->Find("Tabs/" + name)->gameObject()->GetComponent<DayItem>();
    }
    BaseQuestItem* Row(int key) const {
        for (const auto& row : screen->Quests())
            if (row && row->GetLibId() == key) return row.get();
        return nullptr;
    }
    // The cast gives null for a row of another type, so a non-null result proves that the fixed
    // quest is shown as a fixed row.
    FixedQuestItem* FixedRow(int key) const { return dynamic_cast<FixedQuestItem*>(Row(key)); }

    std::shared_ptr<kestrune::SettingsController> settings;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiersController;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
    // Handed to the screen by address, so a field changed after Open, such as currentType, counts
    // from the next call on.
    RecordingTutorial tutorial;
    RecordingQuestsWindows windows;
    engine::GameObject* root = nullptr;
    DailyQuestScreen* screen = nullptr;
};

TEST_F(DailyQuestScreenTest, TheNewestOpenDayIsShownAndLockedDaysTellWhenTheyOpen) {
    SetUpWeek(0);
    Open();
    EXPECT_FALSE(Tab("Day1")->IsDisable());
    for (int d = 2; d <= 7; ++d) {
        EXPECT_TRUE(Tab("Day" + std::to_string(d))->IsDisable()) << d;
        EXPECT_TRUE(Tab("Day" + std::to_string(d))->LockShown()) << d;
    }
    EXPECT_EQ(TextAt("Canvas/DailyQuest/Tabs/Day3/Title"), "Day 3");
    EXPECT_EQ(TextAt("Canvas/DailyQuest/Title"), "Quests");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // changing time out.
    EXPECT_EQ(TextAt("Canvas/DailyQuest/Timer").rfind("Ends in ", 0), 0u);
    // Claimable first in reverse server order, then active, then completed.
    EXPECT_EQ(Listed(), (std::vector<int>{14, 12, 11, 15, 13}));
    EXPECT_TRUE(Tab("Day1")->NewLabelShown());

    // A click on a locked day leaves the list of day 1 as it is and raises that tab's bubble,
    // which is still up a second later.
    ASSERT_TRUE(Click("Canvas/DailyQuest/Tabs/Day3"));
    EXPECT_EQ(Listed(), (std::vector<int>{14, 12, 11, 15, 13}));
    ASSERT_NE(Tab("Day3")->Bubble(), nullptr);
    RunFor(1.0);
    EXPECT_TRUE(Tab("Day3")->Bubble()->gameObject()->activeSelf());
}

TEST_F(DailyQuestScreenTest, ToDoActionsSwitchToTheirScreens) {
    SetUpWeek(0);
    Open();
    // Quest 15 is a share quest: the events page.
    ASSERT_NE(Row(15), nullptr);
    static_cast<kestrune::ui::QuestItem*>(Row(15))->OnTodoClick();
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Events);

    struct Case {
        kestrune::EQuestType type;
        ScreenType screen;
    };
    // Each action leaves the page, so every round goes back to it and waits before asking for the
    // next action.
    for (const Case& c : {Case{kestrune::EQuestType::WinBattle, ScreenType::Collections},
                          Case{kestrune::EQuestType::SpendEnergy, ScreenType::Bet},
                          Case{kestrune::EQuestType::GetNewCard, ScreenType::Shop}}) {
        screens->SwitchToDailyQuest(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
        auto action = screen->GetTodoAction(c.type);
        ASSERT_TRUE(action);
        action();
        EXPECT_EQ(screens->CurrentScreenType(), c.screen) << static_cast<int>(c.type);
    }
    // Types 25 and 0 have no action: the returned function is empty and has to be tested before a
    // call.
    EXPECT_FALSE(screen->GetTodoAction(static_cast<kestrune::EQuestType>(25)));
    EXPECT_FALSE(screen->GetTodoAction(static_cast<kestrune::EQuestType>(0)));
}

TEST_F(DailyQuestScreenTest, ClaimingAWeeklyQuestAddsItsPointsAndMovesItLast) {
    SetUpWeek(0);
    Open();
    // Copied before the click, since the claim changes the data behind Week().
    const int points = Week().CurrentPoints;
    static_cast<kestrune::ui::QuestItem*>(Row(12))->OnClaimClick();
    EXPECT_EQ(game.weekClaims, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(Week().CurrentPoints, points + 10);
    EXPECT_EQ(Listed().back(), 12);
    // Quests 12 and 14 are the only claimable ones of day 1, so both must be claimed before the
    // label can go.
    static_cast<kestrune::ui::QuestItem*>(Row(14))->OnClaimClick();
    // No claimable quest is left on the day.
    EXPECT_FALSE(Tab("Day1")->NewLabelShown());
}

TEST_F(DailyQuestScreenTest, FavouriteTabListsPassingQuestsAndCompletedOnes) {
    SetUpWeek(0);
    // Quests 6 and 7 both fail their targeting. The completed record keeps 7 in the list, while 6,
    // merely active, stays out.
    FixedRecords() = {{7, kComplete, 1, 0}, {6, kActive, 0, 0}};
    Open();
    ASSERT_TRUE(Click("Canvas/DailyQuest/Tabs/Favorite"));
    std::vector<int> listed = Listed();
    // Sorted because the order among the active quests is not fixed here; only the last place of
    // quest 7 is.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(Listed().back(), 7);

    // Leaving and coming back many times, then the favourite tab: one list.
    for (int i = 0; i < 3; ++i) {
        screens->SwitchToBet(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
        screens->SwitchToDailyQuest(kestrune::ui::SlideDirection::None);
        RunFor(0.5);
    }
    screen->OnDayClickSMH();
    RunFrames(1);
    // Still the five passing quests and the completed one: each return has to replace the old
    // rows, not add to them.
    EXPECT_EQ(Listed().size(), 6u);
}

TEST_F(DailyQuestScreenTest, AClaimableShowMeHowQuestGoesToTheTutorialAndItsClaimClearsTheScenario) {
    SetUpWeek(0);
    // Quest 4 has id 4 and type 4, so the 4 expected in cleared and in fixedClaims does not tell
    // the two apart.
    FixedRecords() = {{4, kDropReady, 1, 0}};
    Open();
    screen->OnDayClickSMH();
    ASSERT_EQ(tutorial.dropReady.size(), 1u);
    EXPECT_EQ(tutorial.dropReady[0], FixedRow(4));
    FixedRow(4)->OnClaimClick();
    EXPECT_EQ(tutorial.cleared, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(tutorial.logs.back(), (std::pair<int, int>{8, 0}));
    EXPECT_EQ(game.fixedClaims, (std::vector<std::int32_t>{4}));
}

TEST_F(DailyQuestScreenTest, MakeBetQuestNeedsTheEnergyItAsksFor) {
    SetUpWeek(0);
    // The bet quest's condition is 5. With 3 energy the window is asked for and the page stays;
    // exactly 5 is enough and the run starts.
    player->ServerData().Energy.Count = 3;
    Open();
    screen->CheckRunSMHMakeBet();
    EXPECT_EQ(windows.notEnough, (std::vector<NotEnough>{NotEnough::NoEnergy}));
    EXPECT_TRUE(tutorial.runs.empty());
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::DailyQuest);

    player->ServerData().Energy.Count = 5;
    screen->CheckRunSMHMakeBet();
    EXPECT_EQ(tutorial.runs, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Bet);
}

TEST_F(DailyQuestScreenTest, AMakeBetQuestWithoutEnergyConditionIsLoggedAndNeverStarts) {
    SetUpWeek(0);
    player->ServerData().Energy.Count = 50;
    // A condition of 0 counts as unmet whatever the energy is: even 50 ends in NoEnergy. The row
    // is made all the same.
    Open(R"([{"id": 2, "title": "Bet", "type": 2, "condition": 0}])");
    screen->OnDayClickSMH();
    EXPECT_NE(FixedRow(2), nullptr);
    // Held in one variable so that begin and end below belong to the same container.
    const auto lines = logged();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const testsupport::LoggedLine& line) {
        return line.text.find("[Show Me How] questData.LibId = 2 questData.Condition = 0") !=
               std::string::npos;
    }));
    screen->CheckRunSMHMakeBet();
    EXPECT_EQ(windows.notEnough, (std::vector<NotEnough>{NotEnough::NoEnergy}));
}

TEST_F(DailyQuestScreenTest, CardQuestsNeedAFreeCardModifiersAndCoins) {
    SetUpWeek(0);
    auto card = [](const std::string& id, kestrune::ECharState state) {
        kestrune::CharactersData::Character c;
        c.Id = id;
        c.LibId = 10;
        c.State = state;
        return c;
    };
    // A card in battle is not free, so both card quests stop at their first check. They log the
    // same place with different statuses, 1 for sending and 3 for modifying.
    player->ServerData().Characters.Characters = {card("a", kestrune::ECharState::Battle)};
    Open();

    screen->CheckRunSMHSendCardToBattle();
    screen->CheckRunSMHModifyCard();
    EXPECT_EQ(windows.notEnough, (std::vector<NotEnough>{NotEnough::NoFreeCards,
                                                        NotEnough::NoFreeCards}));
    EXPECT_EQ(tutorial.logs, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}}));

    // A recovering card is enough for the modify quest, which now gets as far as the modifiers.
    // The controller's own list is changed, so the next check sees the card.
    characters->GetCollectionItems().push_back(card("b", kestrune::ECharState::Recovery));
    screen->CheckRunSMHModifyCard();
    EXPECT_EQ(windows.notEnough.back(), NotEnough::NoMods);

    // With a card and a modifier present only the coins are lacking. The checks go card,
    // modifiers, coins, and the first one that fails names the window.
    modifiersController->GetModifiers().push_back({7, 1, 0});
    game.enoughMoney = false;
    screen->CheckRunSMHModifyCard();
    EXPECT_EQ(windows.notEnough.back(), NotEnough::NoCoins);
    EXPECT_EQ(tutorial.logs.back(), (std::pair<int, int>{1, 4}));
    EXPECT_TRUE(tutorial.runs.empty());

    game.enoughMoney = true;
    screen->CheckRunSMHModifyCard();
    EXPECT_EQ(tutorial.runs, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections);
}

TEST_F(DailyQuestScreenTest, AModifyCardQuestWhoseGuidedRunIsDoneOnlyOpensTheCollection) {
    SetUpWeek(0);
    // With no guided run needed the method goes straight to Collections, and the card, modifier
    // and coin checks leave neither a window nor a log entry.
    tutorial.needModifyRun = false;
    Open();
    screen->CheckRunSMHModifyCard();
    EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections);
    EXPECT_TRUE(tutorial.runs.empty());
    EXPECT_TRUE(windows.notEnough.empty());
    EXPECT_TRUE(tutorial.logs.empty());
}

TEST_F(DailyQuestScreenTest, TheHandPointsAtTheFirstOpenQuestUnlessAScenarioRuns) {
    SetUpWeek(0);
    Open();
    // Rows 14 and 12 stand above 11 but are claimable; the hand goes to the first active row.
    ASSERT_NE(screen->CurrentShowHandQuestItem(), nullptr);
    EXPECT_EQ(screen->CurrentShowHandQuestItem()->GetLibId(), 11);
    EXPECT_TRUE(screen->CurrentShowHandQuestItem()->HandShown());

    // A running scenario takes the hand away, and neither going back to a day nor asking for the
    // hand directly brings it back.
    tutorial.currentType = 3;
    screen->OnDayClickSMH();
    EXPECT_EQ(screen->CurrentShowHandQuestItem(), nullptr);
    screen->OnDayClick(1);
    EXPECT_EQ(screen->CurrentShowHandQuestItem(), nullptr);
    screen->ShowHandInQuestItem();
    EXPECT_EQ(screen->CurrentShowHandQuestItem(), nullptr);
}

TEST_F(DailyQuestScreenTest, ShownPageIsReadyAndActivatesTheScenarioEndTriggers) {
    SetUpWeek(0);
    Open();
    EXPECT_TRUE(screen->IsReadyForInteraction);
    // The whole list is compared, so order and count matter: one show of the page activates each
    // trigger once.
    EXPECT_EQ(tutorial.triggers, (std::vector<std::int32_t>{24, 29, 31}));
}

TEST_F(DailyQuestScreenTest, TheFirstRunQuestsStepOpensTheFavouriteTab) {
    SetUpWeek(0);
    // Set before Open, since the tab is picked when the page is shown.
    tutorial.playingStep = 9;
    Open();
    EXPECT_FALSE(Listed().empty());
    // Day 1 has five rows as well, so the count alone does not show which tab is open; the
    // FixedRow check does.
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_NE(FixedRow(1), nullptr);
}

TEST_F(DailyQuestScreenTest, ScrollingHidesTheHandWhichComesBackOnlyBeforeItsTimeout) {
    SetUpWeek(0);
    Open();
    BaseQuestItem* row = screen->CurrentShowHandQuestItem();
    ASSERT_NE(row, nullptr);
    auto* scroll = root->transform()->Find("Quests")->gameObject()->GetComponent<engine::ScrollRect>();
    // The handler is called directly with a fixed position, so the velocity set just before is all
    // that differs between calls: 200 hides the hand, 0 lets it return.
    const auto scrollTo = [&](float velocity) {
        scroll->SetVelocity({0.0f, velocity});
        screen->OnScrollValueChanged({0.0f, 0.5f});
    };
    scrollTo(200.0f);
    EXPECT_FALSE(row->HandShown());
    scrollTo(0.0f);
    EXPECT_TRUE(row->HandShown());

    // After another 3.5 seconds the row is past its timeout, and from then on a stop no longer
    // restores the hand.
    RunFor(3.5);
    ASSERT_TRUE(row->IsOverTimeout());
    scrollTo(200.0f);
    scrollTo(0.0f);
    EXPECT_FALSE(row->HandShown());
}

}  // namespace
}  // namespace uitest
