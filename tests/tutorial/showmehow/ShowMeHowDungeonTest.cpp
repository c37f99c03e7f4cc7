// The dungeon scenario's steps over stand-ins of the leagues window, the dungeon map and the
// boss battle page that offer the steps' seams.
#include "ShowMeHowFakes.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tutorial/steps/SMHDungeon_SelectBossController.h"
#include "tutorial/steps/SMHDungeon_SelectCardsController.h"
#include "tutorial/steps/SMHDungeon_SelectLeagueController.h"
#include "ui/ShippedUi.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/IShowMeHowDeckChooser.h"
#include "ui/dungeons/IShowMeHowDungeonMap.h"
#include "ui/dungeons/IShowMeHowLeaguesWindow.h"
#include "ui/framework/IDungeonBattleScreen.h"
#include "ui/framework/IDungeonScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::TutorialObject;
using kestrune::ui::BaseBtn;
using showmehowtest::FakeShowMeHowTutorial;
using showmehowtest::StepDriver;

// A page that shows in place and is ready when the test says so.
class ReadyPage : public kestrune::ui::Screen {
public:
    // Load, Show and Hide do nothing, so a page switch never makes the page ready by itself.
    // Readiness changes only when a test changes it.
    void Load() override {}
    void Show(kestrune::ui::SlideDirection) override {}
    void Hide(kestrune::ui::SlideDirection) override {}
    bool IsReadyForTutorial() const { return ready; }
    // The flag is set before the event is raised, so a handler that asks IsReadyForTutorial from
    // within the event already gets true. A test that sets `ready` directly raises nothing, which
    // stands for a page that was ready before anyone subscribed.
    void BecomeReady() {
        ready = true;
        readyEvent.Raise();
    }
    bool ready = false;
    vornhald::Event<> readyEvent;
};

// A function inherited from ReadyPage does not implement the virtual one of a sibling interface,
// so the readiness overrides are repeated here. They forward to the flag and event of ReadyPage,
// which keeps BecomeReady working for both views of the page.
class FakeDungeonMap final : public ReadyPage,
                             public kestrune::ui::IDungeonScreen,
                             public kestrune::IShowMeHowDungeonMap {
public:
    void Preload(std::int32_t) override {}
    bool IsReadyForTutorial() const override { return ready; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return readyEvent; }
    engine::RectTransform* CurrentBossRect() const override { return bossRect; }
    BaseBtn* CurrentBossButton() const override { return bossButton; }
    // Both pointers stay null until a test sets them, and null stands for a map without a current
    // boss.
    engine::RectTransform* bossRect = nullptr;
    BaseBtn* bossButton = nullptr;
};

class FakeBattlePage final : public ReadyPage,
                             public kestrune::ui::IDungeonBattleScreen,
                             public kestrune::IShowMeHowDeckChooser {
public:
    void Preload(std::int32_t) override {}
    bool IsReadyForTutorial() const override { return ready; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return readyEvent; }
    // The list is returned by value. A step that keeps an earlier result does not see a later
    // change of canSelect and has to ask again after a pick.
    std::vector<Card> DeckCards() const override { return cards; }
    BaseBtn* DeckFightButton() const override { return fight; }
    engine::ScrollRect* CardsScrollRect() const override { return scroll; }
    std::vector<Card> cards;
    BaseBtn* fight = nullptr;
    // Null except in the scrolling test, so the other card tests also cover a chooser that has no
    // scroll list.
    engine::ScrollRect* scroll = nullptr;
};

// A window is not a Screen and cannot share ReadyPage, so it carries its own flag and event. Tests
// set `ready` first and raise `readyEvent` second, in the same order as BecomeReady.
class FakeLeaguesWindow final : public kestrune::ui::Window,
                                public kestrune::IShowMeHowLeaguesWindow {
public:
    void Show(Action) override {}
    bool IsReadyForTutorial() const override { return ready; }
    vornhald::Event<>& ReadyForTutorialEvent() override { return readyEvent; }
    engine::RectTransform* CurrentLeagueRect() const override { return leagueRect; }
    BaseBtn* CurrentLeagueButton() const override { return leagueButton; }
    bool ready = false;
    vornhald::Event<> readyEvent;
    engine::RectTransform* leagueRect = nullptr;
    BaseBtn* leagueButton = nullptr;
};

// Makes ShowWindow publicly callable, so that a test can show a window it built itself.
class ShownWindows final : public kestrune::ui::WindowsManager {
public:
    using WindowsManager::ShowWindow;
};

// Builds the three pages on the canvas of the base fixture and hands them to a real
// ScreensManager, so steps go through its actual page switches. The page pointers are not owning:
// the components belong to their canvas objects. `windows` stays empty here and is made only by
// the league tests.
class ShowMeHowDungeonTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        fake = std::make_unique<FakeShowMeHowTutorial>(canvas, *uiFactory);
        map = MakeRect(canvas, "Map", {1080.0f, 1920.0f})->AddComponent<FakeDungeonMap>().get();
        battle =
            MakeRect(canvas, "Battle", {1080.0f, 1920.0f})->AddComponent<FakeBattlePage>().get();
        other = MakeRect(canvas, "Other", {10.0f, 10.0f})->AddComponent<ReadyPage>().get();
        // Only these three pages are filled in, so a test may switch only to the dungeon, the
        // battle or the shop. The shop serves as the page a step did not expect.
        kestrune::ui::GameContentScreens pages;
        pages.Dungeon = map;
        pages.DungeonBattle = battle;
        pages.Shop = other;
        screens = std::make_unique<kestrune::ui::ScreensManager>(pages);
    }
    void TearDown() override {
        // The order matters. The driver disposes its controller when destroyed, so it goes first.
        // The controller was built on a raw pointer to the screens or windows and was loaded with
        // the fake, so those go after it, and the base fixture with the canvas goes last.
        driver.reset();
        controller.reset();
        screens.reset();
        windows.reset();
        fake.reset();
        ShippedUiTest::TearDown();
    }
    // The engine Button and the DummyBtn sit on the same object: steps are handed the BaseBtn,
    // while tests click by invoking onClick of the engine Button.
    BaseBtn* MakeButton(engine::GameObject* parent, const std::string& name,
                        engine::Vector2 position) {
        engine::GameObject* object = MakeRect(parent, name, {100.0f, 100.0f}, position);
        object->AddComponent<engine::Button>();
        return object->AddComponent<kestrune::ui::DummyBtn>().get();
    }
    // The driver keeps a reference to the controller, so the controller is stored first. A test
    // that calls this a second time must reset the driver beforehand, because assigning the new
    // controller destroys the one the old driver would still dispose.
    void Drive(std::unique_ptr<kestrune::TutorialActionObjectController> made, TutorialObject obj) {
        controller = std::move(made);
        driver = std::make_unique<StepDriver>(*controller, *fake, obj);
    }
    // The deck chooser with `count` pickable cards, 200 apart from the top.
    void MakeCards(int count) {
        for (int i = 0; i < count; ++i) {
            // Card 0 is at y 700 and card 6 at 700 - 1200 = -500, while Fight is at -800. With up
            // to seven cards no two centres coincide, so HandCard can tell them apart.
            BaseBtn* button = MakeButton(battle->gameObject(), "Card" + std::to_string(i),
                                         {0.0f, 700.0f - 200.0f * static_cast<float>(i)});
            battle->cards.push_back({button, showmehowtest::RectOf(button), true});
        }
        battle->fight = MakeButton(battle->gameObject(), "Fight", {0.0f, -800.0f});
    }
    // Index of the card the hand stands on, -1 for none, -2 for Fight.
    int HandCard() const {
        for (std::size_t i = 0; i < battle->cards.size(); ++i)
            if (fake->HandOn(battle->cards[i].rect)) return static_cast<int>(i);
        // RectOf and HandOn both accept null, so a chooser without a Fight button ends in -1
        // rather than a crash.
        if (fake->HandOn(showmehowtest::RectOf(battle->fight))) return -2;
        return -1;
    }
    // The deck chooser's own handling of a pick: the card leaves the pickable ones.
    void Pick(int index) {
        RunFrames(1);
        // The flag is cleared before the click is invoked, so a step that calls DeckCards from its
        // click handler already finds this card no longer pickable.
        battle->cards[static_cast<std::size_t>(index)].canSelect = false;
        battle->cards[static_cast<std::size_t>(index)]
            .button->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick()
            .Invoke();
    }

    // Members are destroyed in reverse order, so this declaration order gives the same sequence as
    // TearDown: driver, controller, windows, screens, fake. Keep it when adding members.
    std::unique_ptr<FakeShowMeHowTutorial> fake;
    std::unique_ptr<kestrune::ui::ScreensManager> screens;
    std::unique_ptr<ShownWindows> windows;
    FakeDungeonMap* map = nullptr;
    FakeBattlePage* battle = nullptr;
    ReadyPage* other = nullptr;
    std::unique_ptr<kestrune::TutorialActionObjectController> controller;
    std::unique_ptr<StepDriver> driver;
};

TEST_F(ShowMeHowDungeonTest, LeagueStepPointsAtTheFirstAvailableLeagueOnceTheWindowIsReady) {
    windows = std::make_unique<ShownWindows>();
    auto* window =
        MakeRect(canvas, "Leagues", {1080.0f, 1920.0f})->AddComponent<FakeLeaguesWindow>().get();
    BaseBtn* league = MakeButton(window->gameObject(), "League", {100.0f, 200.0f});
    window->leagueButton = league;
    window->leagueRect = showmehowtest::RectOf(league);
    windows->ShowWindow(window);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectLeagueController>(windows.get()),
          TutorialObject::SMHDungeon_LeagueItem);
    // The window is already shown but not ready, and being shown is not enough for the step.
    EXPECT_FALSE(controller->IsReadyForInteraction());
    window->ready = true;
    window->readyEvent.Raise();
    ASSERT_TRUE(controller->IsReadyForInteraction());
    // No frame runs between the event and these checks. The event has to reach the driver through
    // ReadyForInteractionEvent, and the hand has to be placed, within that one call.
    EXPECT_TRUE(fake->HandOn(window->leagueRect));
    EXPECT_TRUE(fake->HandTurned());
    EXPECT_EQ(controller->EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{league->gameObject()}));
    RunFrames(1);
    league->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
}

// No league open to the player, whether the window was ready at once or became so later: the
// step says it is unavailable at the next frame (so that it is given up), and shows no hand.
TEST_F(ShowMeHowDungeonTest, LeagueStepWithoutAnAvailableLeagueGivesUp) {
    for (const bool readyAtOnce : {true, false}) {
        SCOPED_TRACE(readyAtOnce ? "ready at once" : "ready later");
        windows = std::make_unique<ShownWindows>();
        auto* window = MakeRect(canvas, "Leagues", {1080.0f, 1920.0f})
                           ->AddComponent<FakeLeaguesWindow>()
                           .get();
        window->ready = readyAtOnce;
        windows->ShowWindow(window);
        Drive(std::make_unique<kestrune::SMHDungeon_SelectLeagueController>(windows.get()),
              TutorialObject::SMHDungeon_LeagueItem);
        int unavailable = 0;
        // The subscription is made only after Drive. An event raised from within Load would be
        // missed here, and the count of 1 expected below would not be reached.
        const auto given = controller->UnavailableEvent.Subscribe([&] { ++unavailable; });
        if (!readyAtOnce) {
            RunFrames(2);
            EXPECT_EQ(unavailable, 0) << "the window is still showing";
            window->ready = true;
            window->readyEvent.Raise();
        }
        EXPECT_EQ(unavailable, 0) << "never from within the load or the window's event";
        RunFrames(2);
        EXPECT_EQ(unavailable, 1);
        EXPECT_FALSE(controller->IsReadyForInteraction());
        EXPECT_EQ(fake->Hand(), nullptr);
        // The next pass replaces `windows`, which this controller points to, so driver and
        // controller are released first.
        driver.reset();
        controller.reset();
    }
}

TEST_F(ShowMeHowDungeonTest, BossStepWaitsForTheSwitchToTheMapAndItsShowAnimation) {
    BaseBtn* boss = MakeButton(map->gameObject(), "Boss", {-200.0f, 300.0f});
    map->bossButton = boss;
    map->bossRect = showmehowtest::RectOf(boss);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectBossController>(screens.get()),
          TutorialObject::SMHDungeon_BossItem);
    // The step passes three stages: loaded while no switch to the map has happened, then on the
    // map but not ready, and finally ready. Only the last one may show the hand.
    EXPECT_FALSE(controller->IsReadyForInteraction());
    screens->SwitchToDungeon(1, kestrune::ui::SlideDirection::None);
    EXPECT_FALSE(controller->IsReadyForInteraction());
    map->BecomeReady();
    ASSERT_TRUE(controller->IsReadyForInteraction());
    EXPECT_TRUE(fake->HandOn(map->bossRect));
    EXPECT_TRUE(fake->HandTurned());
    RunFrames(1);
    boss->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
}

TEST_F(ShowMeHowDungeonTest, BossStepGivesUpWhenTheNextSwitchBringsAnotherPage) {
    map->bossButton = MakeButton(map->gameObject(), "Boss", {});
    // The map is ready and has a boss button from the start, so only the wrong page can make the
    // step give up.
    map->ready = true;
    Drive(std::make_unique<kestrune::SMHDungeon_SelectBossController>(screens.get()),
          TutorialObject::SMHDungeon_BossItem);
    int unavailable = 0;
    const auto given = controller->UnavailableEvent.Subscribe([&] { ++unavailable; });
    screens->SwitchToShop(kestrune::ui::SlideDirection::None, kestrune::PaymantPlace::Manual,
                          kestrune::ui::ShopAssortmentType::Default);
    // No frame runs before this check: here the step reports from within the switch itself, unlike
    // the cases with no league or no boss, which wait for a frame.
    EXPECT_EQ(unavailable, 1) << "the step says so, and is given up";
    // Reaching the map afterwards does not revive the step. It stays not ready, the driver never
    // shows the hand, and the event is not raised a second time.
    screens->SwitchToDungeon(1, kestrune::ui::SlideDirection::None);
    EXPECT_FALSE(controller->IsReadyForInteraction());
    EXPECT_FALSE(driver->shown);
    EXPECT_EQ(unavailable, 1);
}

TEST_F(ShowMeHowDungeonTest, BossStepOnTheMapWithoutACurrentBossGivesUp) {
    map->ready = true;
    // The switch comes before the load, so the step finds the map current and ready at once, with
    // bossRect and bossButton both null. It could decide immediately, yet the report has to wait
    // for a frame so that subscribers added after the load still get it.
    screens->SwitchToDungeon(1, kestrune::ui::SlideDirection::None);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectBossController>(screens.get()),
          TutorialObject::SMHDungeon_BossItem);
    int unavailable = 0;
    const auto given = controller->UnavailableEvent.Subscribe([&] { ++unavailable; });
    EXPECT_EQ(unavailable, 0) << "never from within the load";
    RunFrames(2);
    EXPECT_EQ(unavailable, 1);
    EXPECT_FALSE(controller->IsReadyForInteraction());
}

TEST_F(ShowMeHowDungeonTest, CardStepVisitsEachPickableCardOnceAndMovesToFightAfterFivePicks) {
    MakeCards(7);
    battle->ready = true;
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::None);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectCardsController>(
              screens.get(), canvas->GetComponent<engine::Canvas>(), nullptr),
          TutorialObject::SMHDungeon_CardItem);
    ASSERT_TRUE(controller->IsReadyForInteraction());
    // Seven cards and the Fight button make eight objects.
    EXPECT_EQ(controller->EnumerateNeededGuiObjectsForAction().size(), 8u);
    // 0.5, 2.5 ... 12.5 s, then the hand stays on the seventh card.
    RunFrames(1);
    EXPECT_EQ(HandCard(), -1);
    std::vector<int> seen;
    RunFor(0.55);
    // The samples fall at about 0.55, 2.55 and so on up to 12.55 s, each some 0.05 s after the
    // hand should have moved. A shorter first wait would read the position before the move.
    for (int i = 0; i < 7; ++i) {
        seen.push_back(HandCard());
        RunFor(2.0);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Three more intervals of 2 s pass, so a hand that wrapped round to the first card would be
    // noticed.
    RunFor(6.0);
    EXPECT_EQ(HandCard(), 6);

    // Each pick starts the pointing again over the cards left.
    Pick(0);
    // The first delay of 0.5 s applies again after a pick, so 0.6 s is enough to reach the first
    // card left, index 1.
    RunFor(0.6);
    EXPECT_EQ(HandCard(), 1);
    // Cards 1 to 3 are picked without waiting for the hand, which brings the total to four. That
    // is one short of the limit, so the hand goes on to card 4 and no action is reported.
    for (int i = 1; i < 4; ++i) Pick(i);
    RunFor(0.6);
    EXPECT_EQ(HandCard(), 4);
    EXPECT_EQ(driver->actions, 0);
    // This is the fifth pick. Cards 5 and 6 are still pickable, so it is the limit and not an
    // empty list that sends the hand to Fight, and it gets there within a frame instead of after
    // the 0.5 s delay.
    Pick(4);
    RunFrames(1);
    EXPECT_EQ(HandCard(), -2);
    EXPECT_TRUE(fake->HandTurned());
    // The cards left over are locked so that no sixth pick is possible, while card 0, already
    // picked, stays unlocked.
    EXPECT_TRUE(battle->cards[5].button->IsLocked());
    EXPECT_TRUE(battle->cards[6].button->IsLocked());
    EXPECT_FALSE(battle->cards[0].button->IsLocked());
    // Longer than the 2 s interval, so a pointing cycle still running would have moved the hand
    // off Fight.
    RunFor(3.0);
    EXPECT_EQ(HandCard(), -2);

    battle->fight->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
    // The five picks and the Fight click together leave exactly one progress entry.
    EXPECT_EQ(fake->progress, (std::vector<std::pair<int, int>>{{5, 1}}));
}

TEST_F(ShowMeHowDungeonTest, CardStepWithTwoCardsMovesToFightWhenNoneIsLeft) {
    MakeCards(2);
    battle->ready = true;
    Drive(std::make_unique<kestrune::SMHDungeon_SelectCardsController>(
              screens.get(), canvas->GetComponent<engine::Canvas>(), nullptr),
          TutorialObject::SMHDungeon_CardItem);
    // Loaded before the switch: the page comes with it.
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::None);
    ASSERT_TRUE(controller->IsReadyForInteraction());
    // Two cards can never reach five picks. After the first pick the hand goes to card 1, and
    // after the second no card is pickable, which is the other condition that moves it to Fight.
    Pick(0);
    RunFor(0.6);
    EXPECT_EQ(HandCard(), 1);
    Pick(1);
    RunFrames(1);
    EXPECT_EQ(HandCard(), -2);
}

TEST_F(ShowMeHowDungeonTest, CardStepWithoutPickableCardsShowsNoHandButFightEndsIt) {
    // With a count of zero the loop adds no card, but the Fight button is still made.
    MakeCards(0);
    battle->ready = true;
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::None);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectCardsController>(
              screens.get(), canvas->GetComponent<engine::Canvas>(), nullptr),
          TutorialObject::SMHDungeon_CardItem);
    // Three seconds cover both the first delay of 0.5 s and the next move at 2.5 s, so a hand that
    // merely came late would be seen.
    RunFor(3.0);
    EXPECT_EQ(fake->Hand(), nullptr);
    EXPECT_EQ(controller->EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{battle->fight->gameObject()}));
    battle->fight->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(driver->actions, 1);
}

TEST_F(ShowMeHowDungeonTest, CardBelowTheListIsScrolledIntoViewBeforeTheHandPointsAtIt) {
    // MakeCards is not used here, because the cards have to be children of the scrolled content.
    // The content is 2400 high in a viewport of 600, so only a quarter of it fits at a time.
    engine::GameObject* view = MakeRect(battle->gameObject(), "Cards", {400.0f, 600.0f});
    engine::GameObject* viewport = MakeRect(view, "Viewport", {400.0f, 600.0f});
    engine::GameObject* content = MakeRect(viewport, "Content", {400.0f, 2400.0f});
    auto scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    battle->scroll = scroll.get();
    // 1 is the top of the list. Top, at y 1100 in the content, is then within the viewport, and
    // Low, at -1100, is far below it.
    scroll->SetVerticalNormalizedPosition(1.0f);
    RunFrames(1);
    BaseBtn* top = MakeButton(content, "Top", {0.0f, 1100.0f});
    BaseBtn* low = MakeButton(content, "Low", {0.0f, -1100.0f});
    battle->cards = {{top, showmehowtest::RectOf(top), true},
                     {low, showmehowtest::RectOf(low), true}};
    battle->fight = MakeButton(battle->gameObject(), "Fight", {0.0f, -800.0f});
    battle->ready = true;
    screens->SwitchToDungeonBattle(1, kestrune::ui::SlideDirection::None);
    Drive(std::make_unique<kestrune::SMHDungeon_SelectCardsController>(
              screens.get(), canvas->GetComponent<engine::Canvas>(), nullptr),
          TutorialObject::SMHDungeon_CardItem);
    RunFor(0.6);
    // The first card is already in view, so pointing at it must leave the list where it was.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    RunFor(2.0);
    // After 2.6 s in all, the turn of the second card at 2.5 s has come. The list has moved down
    // by the viewport height over the content height: 1 - 600 / 2400 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 600.0f / 2400.0f, 1e-4);
}

}  // namespace
}  // namespace uitest
