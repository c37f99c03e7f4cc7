/*
 * Checks the windows for destroying, burning and adding a card: the rewards and texts they show,
 * and the screen each button leads to. The fixture loads rarities with known drops and gives the
 * windows a ScreensManager without pages, of which only the current screen type is read. Tests
 * that follow navigation build a new manager for each round, so a screen type left by the previous
 * round cannot satisfy the next check. Analytics events are read from the list that the base
 * fixture collects.
 */
#include "../windows/GeneralWindowsScene.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersData.h"
#include "support/CardRecord.h"
#include "ui/collection/CharacterBurnInfoWindow.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CharacterBurnInfoWindow;
using kestrune::ui::ScreensManager;
using kestrune::ui::ScreenType;
using Character = kestrune::CharactersData::Character;

// Rare cards give 10 coins and 5 more per level; epic ones a range of 10-20 diamonds with 5
// fixed diamonds, nothing else; legendary ones a modifier besides the coins.
constexpr const char* kLibrary = R"({
    "locale": {
        "shared": {"age": "age", "buttons": {"cancel": "cancel"}},
        "bottomPanel": {"shop": "shop", "achievements": "achievements"},
        "windows": {
            "characterDestroy": {"title": "destroy.title", "description": "destroy.description",
                                 "destroyBtn": "destroy.btn"},
            "characterBurn": {"title": "burn.title", "description": "burn.description"},
            "characterBurnInfo": {"title": "burnInfo.title",
                                  "description": "burns in {time} min"},
            "characterAdd": {"title": "add.title", "description": "add.description"},
            "characterMutationProgress": {"collectionBtn": "collection"}}},
    "char": [{"id": 7, "rarity": 2}, {"id": 8, "rarity": 3}, {"id": 9, "rarity": 4}],
    "charRarity": [
        {"id": 2, "title": "Rare", "baseDrop": [{"id": 2, "data": {"currency2": 10}}],
         "levelDrop": [{"id": 2, "data": {"currency2": 5}}]},
        {"id": 3, "title": "Epic",
         "baseDrop": [{"id": 13, "data": {"currency": [{"id": 1, "min": 10, "max": 20}]}},
                      {"id": 1, "data": {"currency1": 5}}]},
        {"id": 4, "title": "Legendary",
         "baseDrop": [{"id": 4, "data": {"modifiers": [{"id": 31, "count": 2}]}},
                      {"id": 2, "data": {"currency2": 7}}]}]})";

class CardWindowsTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        cards.Load(document);
        rarities.Load(document);
        manager->Services().rewardUiFactory = uiFactory;
        // Nothing listens there: content downloads fail on this machine alone.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        // The page table is empty: the tests ask which screen type was switched to, not what a
        // page shows.
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
    }
    // The manager is released before the base fixture cleans up, the reverse of the order in which
    // SetUp() built them.
    void TearDown() override {
        screens.reset();
        GeneralWindowsTest::TearDown();
    }

    // Only the library id and the level vary, because they decide the reward: the id leads to the
    // rarity and its drops, and the level multiplies the level drop.
    static Character Card(std::int32_t libId, std::int32_t level) {
        return testsupport::CardRecord("c1")
            .LibId(libId)
            .Level(level)
            .Age(30)
            .Look("g1", "pictures/g1")
            .Card();
    }
    // The counts of the destroy window's reward views, in order.
    std::vector<std::string> Rewards() {
        std::vector<std::string> counts;
        // Needs the destroy window to be showing; the result of Shown() is used without a check.
        engine::Transform* drops = Shown("CharacterDestroy")->transform()->Find("Drops");
        for (int i = 0; i < drops->childCount(); ++i) {
            engine::GameObject* view = drops->GetChild(i)->gameObject();
            // Hidden or destroyed views can still be children of the row, and counting them would
            // add rewards the player does not see.
            if (!view->activeSelf() || !view->IsAlive()) continue;
            counts.push_back(view->transform()
                                 ->Find("Count")
                                 ->gameObject()
                                 ->GetComponent<engine::Text>()
                                 ->text());
        }
        return counts;
    }
    // Takes the "type" field out of each recorded context and ignores the event name. Every event
    // recorded so far must therefore carry a string under "type".
    std::vector<std::string> EventTypes() const {
        std::vector<std::string> types;
        for (const auto& [name, context] : events)
            types.push_back(context["type"].get<std::string>());
        return types;
    }

    kestrune::CharacterLibrary cards;
    kestrune::CharRarityLibrary rarities;
    // The windows get this as a bare pointer and use it when a button is clicked, so it may be
    // replaced only while no window that holds it is open.
    std::unique_ptr<ScreensManager> screens;
};

TEST_F(CardWindowsTest, DestroyPreviewsTheRewardWithCurrenciesLastAndMerged) {
    struct Case {
        std::int32_t libId;
        std::int32_t level;
        std::vector<std::string> counts;
    };
    // The full level counts, not the levels gained: at level 3 the rare card adds 5 three times to
    // its base of 10. The epic card has no level drop, so its range 10-20 only moves up by the
    // fixed 5 and shows as a single view.
    const Case cases[] = {
        {7, 3, {"25"}},      // 10 + 5 x 3 coins
        {8, 1, {"15-25"}},   // the range with the fixed diamonds on top
        {9, 1, {"2", "7"}},  // the modifier first, the coins last
    };
    for (const Case& c : cases) {
        manager->ShowCharacterDestroy(Card(c.libId, c.level), screens.get(), false, nullptr);
        Settle();
        ASSERT_NE(Shown("CharacterDestroy"), nullptr) << c.libId;
        EXPECT_EQ(Rewards(), c.counts) << c.libId;
        EXPECT_EQ(TextAt(Path("CharacterDestroy", "Age")), "age 30");
        EXPECT_EQ(TextAt(Path("CharacterDestroy", "Title")), "destroy.title");
        // Closing the window ends the round, so that the next call to Rewards() reads the new
        // card's window.
        Back();
        Settle();
    }
}

// Runs the same path for an ordinary destroy and for a burn. They differ in the analytics: only
// the ordinary one reports "character_delete", while both end on the collection.
TEST_F(CardWindowsTest, DestroyHandsOverToTheRewardWindowAndReturnsToTheCollection) {
    struct Case {
        bool burn;
        bool deleteEvent;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        // Without this the events of the first round would be counted again in the second, which
        // expects none.
        events.clear();
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
        int destroyClicks = 0;
        manager->ShowCharacterDestroy(Card(7, 1), screens.get(), c.burn,
                                      [&destroyClicks] { ++destroyClicks; });
        Settle();
        ASSERT_TRUE(Click(Path("CharacterDestroy", "DestroyBtn")));
        Settle();
        EXPECT_EQ(destroyClicks, 1);
        EXPECT_EQ(Shown("CharacterDestroy"), nullptr);
        ASSERT_NE(Shown("DestroyReward"), nullptr);
        // The manager still has its starting type 0 here. The switch to the collection must wait
        // until the reward window is left.
        EXPECT_EQ(screens->CurrentScreenType(), static_cast<ScreenType>(0));
        Back();
        // The events and the screen type are read only after time has run on past Back(), so the
        // reward window can finish closing first.
        RunFor(3.0);
        const std::vector<std::string> types = EventTypes();
        EXPECT_EQ(std::count(types.begin(), types.end(), "character_delete"), c.deleteEvent ? 1 : 0)
            << c.burn;
        EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections) << c.burn;
    }
}

// Either button of either window must close it and switch to the collection, so four paths are
// covered in two rounds.
TEST_F(CardWindowsTest, BurnWindowsLeadBackToTheCollection) {
    for (const std::string button : {"CloseBtn", "CollectionBtn"}) {
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
        manager->ShowCharacterBurn(screens.get(), Card(7, 1));
        Settle();
        EXPECT_EQ(TextAt(Path("CharacterBurn", "Rarity/Title")), "Rare");
        EXPECT_EQ(TextAt(Path("CharacterBurn", "CollectionBtn")), "collection");
        ASSERT_TRUE(Click(Path("CharacterBurn", button)));
        Settle();
        EXPECT_EQ(Shown("CharacterBurn"), nullptr) << button;
        EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections) << button;

        // The first half has already left the old manager on Collections. A new one starts at type
        // 0, so the second check proves that the burn information window did the switch.
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
        // The time is passed as text in seconds: 450 / 60 = 7.5, which replaces {time} in the
        // description.
        manager->ShowCharacterBurnInfo(screens.get(), Card(7, 1), "450");
        Settle();
        EXPECT_EQ(TextAt(Path("CharacterBurnInfo", "Description")), "burns in 7.5 min");
        ASSERT_TRUE(Click(Path("CharacterBurnInfo", button)));
        Settle();
        EXPECT_EQ(Shown("CharacterBurnInfo"), nullptr) << button;
        EXPECT_EQ(screens->CurrentScreenType(), ScreenType::Collections) << button;
    }
}

// Seconds are divided by 60 and written without needless decimals: 3600 gives "60", not "60.0",
// and 90 gives "1.5". Text that is not a number, such as "soon", comes back unchanged.
TEST_F(CardWindowsTest, BurnWarningMinutesInTheShortestForm) {
    struct Case {
        const char* seconds;
        const char* minutes;
    };
    for (const Case& c : {Case{"3600", "60"}, Case{"450", "7.5"}, Case{"90", "1.5"}, Case{"0", "0"},
                          Case{"soon", "soon"}}) {
        EXPECT_EQ(CharacterBurnInfoWindow::MinutesText(c.seconds), c.minutes) << c.seconds;
    }
}

// The shop and rewards buttons each switch to their own screen, while the close button must leave
// the manager at its starting type 0.
TEST_F(CardWindowsTest, AddWindowLeadsToTheShopOrTheDailyQuests) {
    struct Case {
        const char* button;
        ScreenType screen;
    };
    for (const Case& c :
         {Case{"ShopBtn", ScreenType::Shop}, Case{"RewardsBtn", ScreenType::DailyQuest},
          Case{"CloseBtn", static_cast<ScreenType>(0)}}) {
        screens = std::make_unique<ScreensManager>(kestrune::ui::GameContentScreens{});
        manager->ShowCharacterAdd(screens.get());
        Settle();
        // The button's label comes from the "bottomPanel" part of the locale, not from the
        // window's own "characterAdd" texts.
        EXPECT_EQ(TextAt(Path("CharacterAdd", "ShopBtn")), "shop");
        ASSERT_TRUE(Click(Path("CharacterAdd", c.button)));
        Settle();
        EXPECT_EQ(Shown("CharacterAdd"), nullptr) << c.button;
        EXPECT_EQ(screens->CurrentScreenType(), c.screen) << c.button;
    }
}

}  // namespace
}  // namespace uitest
