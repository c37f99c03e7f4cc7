/*
 * Checks how the manager replaces one page by another. A typed switch first hands its arguments to
 * the target page, then hides the old page, loads and shows the new one, and last of all announces
 * the new type through OnSwitch. When no direction is given, the numeric order of the page types
 * decides which way both pages slide. Asking for the type that is already current only passes on
 * the arguments. The tests wait 30 frames where slides must be over, since a show takes 25 and a
 * hide 15.
 */
#include "ScreensTestScene.h"

#include "platform/engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PaymantPlace;
using kestrune::ui::ICollectionsScreen;
using kestrune::ui::IEventsScreen;
using kestrune::ui::ScreensManager;
using kestrune::ui::ScreenType;
using kestrune::ui::ShopAssortmentType;
using kestrune::ui::SlideDirection;
using Calls = std::vector<std::string>;

constexpr auto kCharacters = ICollectionsScreen::ECollectionTab::Characters;

class ScreensManagerTest : public ScreensTest {
protected:
    // The collections page shown and settled, all calls forgotten.
    TestScreen* StartAtCollections() {
        // If the collections page is current already, this only passes it the tab again. Either
        // way the calls are emptied afterwards on all pages, since the page left behind has noted
        // its hide too.
        manager->SwitchToCollections(SlideDirection::None, kCharacters);
        RunFrames(30);
        for (ScreenType type : kAllTypes) Page(type)->calls.clear();
        return Page(ScreenType::Collections);
    }

    std::vector<ScreenType> announced;
    // Declared after announced and so destroyed before it, as the handlers write into that vector.
    vornhald::Subscription subscription;

    // Kept by hand: a type left out here would not be looked up in the first test, nor would its
    // page's calls be emptied between cases.
    static constexpr ScreenType kAllTypes[] = {
        ScreenType::Tutorial1,   ScreenType::Tutorial2,     ScreenType::Shop,
        ScreenType::Collections, ScreenType::CharacterInfo, ScreenType::CharacterLog,
        ScreenType::Bet,         ScreenType::BetResult,     ScreenType::Events,
        ScreenType::DailyQuest,  ScreenType::BetTutorial,   ScreenType::Dungeon,
        ScreenType::DungeonBattle};
};

TEST_F(ScreensManagerTest, StartsWithoutAPageAndFindsEveryTypesPage) {
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    // Before the first switch the current type is 0, a value that has no page, as the lookup below
    // shows.
    EXPECT_EQ(static_cast<int>(manager->CurrentScreenType()), 0);
    for (ScreenType type : kAllTypes) {
        ASSERT_NE(Page(type), nullptr) << static_cast<int>(type);
    }
    EXPECT_EQ(Page(ScreenType::BetTutorial)->gameObject()->name(), "BetTutorial");
    // Values that belong to no page give null, both below the known types and above them.
    EXPECT_EQ(manager->GetScreenByType(static_cast<ScreenType>(0)), nullptr);
    EXPECT_EQ(manager->GetScreenByType(static_cast<ScreenType>(31)), nullptr);
}

TEST_F(ScreensManagerTest, FirstSwitchShowsInPlaceAndAnnouncesAfterTheShow) {
    TestScreen* collections = Page(ScreenType::Collections);
    Calls callsWhenAnnounced;
    // Copies the page's calls at the moment of the announcement. Checked only after the switch,
    // they could not tell whether the announcement came before or after the show.
    subscription = manager->OnSwitch.Subscribe([&](ScreenType type) {
        announced.push_back(type);
        callsWhenAnnounced = collections->calls;
    });

    manager->SwitchToCollections(SlideDirection::None,
                                 ICollectionsScreen::ECollectionTab::Inventory);

    EXPECT_EQ(callsWhenAnnounced,
              (Calls{"Preload(tab 1)", "Load", "AttachListeners", "OnScreenActivate"}));
    EXPECT_EQ(announced, (std::vector<ScreenType>{ScreenType::Collections}));
    EXPECT_EQ(manager->CurrentScreen(), collections);
    EXPECT_EQ(manager->CurrentScreenType(), ScreenType::Collections);
    // There is no old page to compare the order with, so None stays None: the page starts in
    // place, swings to -25 and settles.
    RunFrames(15);
    EXPECT_NEAR(collections->X(), -25.0f, 1e-3);
    RunFrames(10);
    EXPECT_NEAR(collections->X(), 0.0f, 1e-3);
}

TEST_F(ScreensManagerTest, WithoutADirectionTheOrderOfTheTypesDecidesTheSlide) {
    // Each case wraps its switch in a function, because the typed switches differ in their
    // arguments.
    struct Case {
        std::function<void(ScreensManager&)> to;
        ScreenType target;
        // Where the old page goes and where the new one comes from.
        float oldEnd;
        float newStart;
    };
    // Both pages move the same way, so the old one ends on the side opposite to where the new one
    // starts. A lower target such as the shop sends the old page to kMove and brings the new one
    // in from -kMove; a higher one such as the bet page does the reverse.
    const Case cases[] = {
        // The shop (10) is lower than the collections (20): both slide right.
        {[](ScreensManager& m) {
             m.SwitchToShop(SlideDirection::None, PaymantPlace::Manual, ShopAssortmentType::Default);
         },
         ScreenType::Shop, kMove, -kMove},
        {[](ScreensManager& m) { m.SwitchToBet(SlideDirection::None); }, ScreenType::Bet, -kMove, kMove},
        // A given direction stands; Up and Down pass through and slide like None.
        {[](ScreensManager& m) { m.SwitchToBet(SlideDirection::Right); }, ScreenType::Bet, kMove, -kMove},
        {[](ScreensManager& m) { m.SwitchToDailyQuest(SlideDirection::Up); },
         ScreenType::DailyQuest, 0.0f, 0.0f},
        // The tutorial bet page drops its direction for None, which the order then turns into
        // Left (60 is above 20).
        {[](ScreensManager& m) { m.SwitchToBetTutorial(SlideDirection::Right); },
         ScreenType::BetTutorial, -kMove, kMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        TestScreen* old = StartAtCollections();
        TestScreen* next = Page(c.target);

        c.to(*manager);
        // Checked before any frame runs, while the new page still stands at its start.
        EXPECT_NEAR(next->X(), c.newStart, 1e-3);
        // Just enough for the old page to finish its hide; the new one needs 10 more frames to
        // settle.
        RunFrames(15);
        EXPECT_NEAR(old->X(), c.oldEnd, 1e-3);
        EXPECT_FALSE(old->gameObject()->activeSelf());
        // Only the hide is noted here, because StartAtCollections emptied the calls after the page
        // was shown.
        EXPECT_EQ(old->calls, (Calls{"DetachListeners", "Clear"}));
        RunFrames(10);
        EXPECT_NEAR(next->X(), 0.0f, 1e-3);
        EXPECT_TRUE(next->gameObject()->activeSelf());
        EXPECT_EQ(manager->CurrentScreen(), next);

        // Back to the start for the next case.
        manager->SwitchToCollections(SlideDirection::None, kCharacters);
        RunFrames(30);
    }
}

TEST_F(ScreensManagerTest, TypedSwitchesHandThePageItsArgumentsBeforeItLoads) {
    struct Case {
        std::function<void(ScreensManager&)> to;
        ScreenType target;
        // The text the test page notes for its arguments, or null for pages that take none.
        const char* preload;
    };
    // The texts show enum values as numbers, so PaymantPlace::Energy appears as place 1. The true
    // flag of the character page appears as the word burn.
    const Case cases[] = {
        {[](ScreensManager& m) {
             m.SwitchToShop(SlideDirection::Left, PaymantPlace::Energy, ShopAssortmentType::Energy);
         },
         ScreenType::Shop, "Preload(place 1, section 5)"},
        {[](ScreensManager& m) { m.SwitchToEvents(SlideDirection::None, IEventsScreen::EEventsTab::News); },
         ScreenType::Events, "Preload(tab 3)"},
        {[](ScreensManager& m) { m.SwitchToCharacterInfo("c7", true, SlideDirection::None); },
         ScreenType::CharacterInfo, "Preload(c7, burn)"},
        {[](ScreensManager& m) { m.SwitchToCharacterLog("c8", SlideDirection::None); },
         ScreenType::CharacterLog, "Preload(c8)"},
        {[](ScreensManager& m) {
             // Two default drops are enough, since the page notes only how many it was given.
             m.SwitchToBetResult("b1", std::vector<kestrune::ResponseDrop>(2), SlideDirection::None);
         },
         ScreenType::BetResult, "Preload(b1, 2 drops)"},
        {[](ScreensManager& m) { m.SwitchToDungeon(4, SlideDirection::None); },
         ScreenType::Dungeon, "Preload(dungeon 4)"},
        {[](ScreensManager& m) { m.SwitchToDungeonBattle(5, SlideDirection::None); },
         ScreenType::DungeonBattle, "Preload(dungeon 5)"},
        {[](ScreensManager& m) { m.SwitchToTutorial1(SlideDirection::None); },
         ScreenType::Tutorial1, nullptr},
        {[](ScreensManager& m) { m.SwitchToTutorial2(SlideDirection::None); },
         ScreenType::Tutorial2, nullptr},
        {[](ScreensManager& m) { m.SwitchToDailyQuest(SlideDirection::None); },
         ScreenType::DailyQuest, nullptr},
    };
    subscription = manager->OnSwitch.Subscribe([&](ScreenType type) { announced.push_back(type); });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        StartAtCollections();
        // The handler is already subscribed while StartAtCollections switches pages, so that
        // announcement is dropped before the switch under test.
        announced.clear();

        c.to(*manager);
        Calls expected = {"Load", "AttachListeners", "OnScreenActivate"};
        // The arguments go in front, as the page must have them before Load runs.
        if (c.preload != nullptr) expected.insert(expected.begin(), c.preload);
        EXPECT_EQ(Page(c.target)->calls, expected);
        EXPECT_EQ(manager->CurrentScreenType(), c.target);
        EXPECT_EQ(announced, (std::vector<ScreenType>{c.target}));
        // Lets the slides end, so that the next case does not begin in the middle of one.
        RunFrames(30);
    }
}

TEST_F(ScreensManagerTest, SwitchToTheCurrentTypeOnlyStoresTheNewArguments) {
    manager->SwitchToCharacterInfo("a", false, SlideDirection::None);
    RunFrames(30);
    TestScreen* info = Page(ScreenType::CharacterInfo);
    info->calls.clear();
    subscription = manager->OnSwitch.Subscribe([&](ScreenType type) { announced.push_back(type); });

    // Same type but new arguments and a direction: the arguments arrive, the direction has no
    // effect.
    manager->SwitchToCharacterInfo("b", true, SlideDirection::Left);
    RunFrames(30);

    // No Load, no listeners and no activation: a page that must react to new arguments while it is
    // showing can only do so from its Preload.
    EXPECT_EQ(info->calls, (Calls{"Preload(b, burn)"}));
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(info->gameObject()->activeSelf());
    EXPECT_NEAR(info->X(), 0.0f, 1e-3);
}

TEST_F(ScreensManagerTest, ATypeWithoutAPageHidesTheOldOneAndAnnouncesNothing) {
    // Only the collections page is filled in below, so the shop has none. The test builds its own
    // manager because the fixture's has a page for every type.
    kestrune::ui::GameContentScreens screens;
    engine::GameObject* object = MakeRect(MakeCanvas("Other"), "Alone", {1080.0f, 1920.0f});
    auto* alone = object->AddComponent<TestScreen>().get();
    screens.Collections = alone;
    ScreensManager partial(screens);
    alone->Init(&partial, nullptr, nullptr, nullptr);
    subscription = partial.OnSwitch.Subscribe([&](ScreenType type) { announced.push_back(type); });
    partial.SwitchToCollections(SlideDirection::None, kCharacters);
    RunFrames(30);
    // The switch to the collections page was announced as usual; only what follows matters.
    announced.clear();

    partial.SwitchToShop(SlideDirection::None, PaymantPlace::Manual, ShopAssortmentType::Default);
    RunFrames(30);

    EXPECT_FALSE(alone->gameObject()->activeSelf());
    // After such a switch the two getters disagree: the type is already the shop, while the page
    // is still the old one, now hidden. Code that uses both cannot assume that they match.
    EXPECT_EQ(partial.CurrentScreen(), alone);
    EXPECT_EQ(partial.CurrentScreenType(), ScreenType::Shop);
    EXPECT_TRUE(announced.empty());
}

TEST_F(ScreensManagerTest, OneSwitchLogsTheRequestTheOldPagesHideAndTheNewPagesLoadAndShow) {
    StartAtCollections();
    // The log also holds the lines of the first switch, so its length is noted and only what comes
    // after is compared.
    const std::size_t before = AppLogLines().size();

    manager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual, ShopAssortmentType::Default);

    // Kept in a variable so that begin and end below belong to the same vector.
    const Calls lines = AppLogLines();
    EXPECT_EQ(Calls(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
              (Calls{"ScreenManager: SwitchToScreen(Shop)...", "screen 'Collections': Hide",
                     "screen 'Shop': Load", "screen 'Shop': Show"}));
}

TEST_F(ScreensManagerTest, TheBackKeyAsksTheCurrentPageWhichMayNavigate) {
    StartAtCollections();
    manager->SwitchToShop(SlideDirection::None, PaymantPlace::Manual, ShopAssortmentType::Default);
    RunFrames(30);
    // As the shop answers it: back to the characters with a slide to the left.
    Page(ScreenType::Shop)->onBack = [this] {
        // The page starts a switch from inside its own back handler, so the manager must cope with
        // being called while the key is still being answered.
        manager->SwitchToCollections(SlideDirection::Left, kCharacters);
        return true;
    };

    // Asking is also acting here: the call returns true and has already changed the page, as the
    // next line shows.
    EXPECT_TRUE(manager->CurrentScreen()->CanGoBack());
    EXPECT_EQ(manager->CurrentScreenType(), ScreenType::Collections);
    // No frame has run since, so the page still stands at the right, where a slide to the left
    // begins.
    EXPECT_NEAR(Page(ScreenType::Collections)->X(), kMove, 1e-3);
    RunFrames(30);
    // The collections page on its characters tab does not handle it.
    EXPECT_FALSE(manager->CurrentScreen()->CanGoBack());
    // An unhandled back key leaves the current page as it was.
    EXPECT_EQ(manager->CurrentScreenType(), ScreenType::Collections);
}

}  // namespace
}  // namespace uitest
