/*
 * Opens the windows that tell a player what is missing and checks where their buttons lead. Each
 * test opens a window through manager, lets the scene settle, presses a button by its path and
 * settles again. It then compares the window's texts, the page now current, the place and section
 * recorded in shopPage->preloads and the logged open and close events. Those recordings belong to
 * the scene and last for the whole test, so loops clear what they count before each case.
 */
#include "ShopWindowsScene.h"

#include "ui/framework/WindowsManager.h"
#include "ui/shop/ShowMeHowNotEnoughType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PaymantPlace;
using kestrune::ui::ShopAssortmentType;
using kestrune::ui::ShowMeHowNotEnoughType;

class NotEnoughWindowsTest : public ShopWindowsTest {};

TEST_F(NotEnoughWindowsTest, TheCurrencyWindowsShowTheirTextsAndLeadToTheirShopSection) {
    struct Case {
        const char* window;
        const char* title;
        const char* description;
        PaymantPlace place;
        ShopAssortmentType section;
    };
    // The coins window has no shop label of its own.
    for (const Case& c : {Case{"NotEnoughCoins", "windows.notEnoughCoins.title",
                               "windows.notEnoughCoins.description", PaymantPlace::Soft,
                               ShopAssortmentType::Coins},
                          Case{"NotEnoughDiamonds", "windows.notEnoughDiamonds.title",
                               "windows.notEnoughDiamonds.description", PaymantPlace::Hard,
                               ShopAssortmentType::Diamonds}}) {
        SCOPED_TRACE(c.window);
        // Both lists must start empty in each round: the checks below expect exactly one preload
        // and one open/close pair, and the second window would otherwise also see the first one's
        // entries.
        events.clear();
        shopPage->preloads.clear();
        std::vector<std::string> order;
        // The callback notes whether the shop page was already preloaded when it ran. An empty
        // list means it came before the preload, which is the order the test demands; the single
        // expected entry also proves that it ran only once.
        const auto onShopClick = [&] {
            order.push_back(shopPage->preloads.empty() ? "callback first" : "callback late");
        };
        if (std::string(c.window) == "NotEnoughCoins") {
            manager->ShowNotEnoughCoins(screens.get(), onShopClick);
        } else {
            manager->ShowNotEnoughDiamonds(screens.get(), onShopClick);
        }
        Settle();
        EXPECT_EQ(TextAt(Path(c.window, "Title")), c.title);
        EXPECT_EQ(TextAt(Path(c.window, "Description")), c.description);
        EXPECT_EQ(TextAt(Path(c.window, "ShopBtn")), "windows.notEnoughDiamonds.shopBtn");
        EXPECT_TRUE(Click(Path(c.window, "ShopBtn")));
        Settle();
        EXPECT_EQ(Shown(c.window), nullptr);
        EXPECT_EQ(order, std::vector<std::string>{"callback first"});
        // An ASSERT, because the next two lines read element 0, which does not exist if the button
        // preloaded nothing.
        ASSERT_EQ(shopPage->preloads.size(), 1u);
        EXPECT_EQ(shopPage->preloads[0].first, c.place);
        EXPECT_EQ(shopPage->preloads[0].second, c.section);
        EXPECT_EQ(screens->CurrentScreen(), shopPage);
        // The coins and diamonds windows log under the same name, so these events cannot tell
        // which of the two was open.
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:collection_no_currency",
                                                      "close:collection_no_currency"}));
    }
}

// Runs three ways of leaving against both windows, six rounds in all. The preloads are not cleared
// between rounds because none may ever be added here.
TEST_F(NotEnoughWindowsTest, EveryOtherWayOutOnlyClosesAndLogsTheClosing) {
    for (const Leave& leave : {ClickOn("close", "CloseBtn"), kBack, kDimLayer}) {
        for (const char* window : {"NotEnoughCoins", "NotEnoughDiamonds"}) {
            SCOPED_TRACE(std::string(leave.name) + " " + window);
            events.clear();
            int shopClicks = 0;
            if (std::string(window) == "NotEnoughCoins") {
                manager->ShowNotEnoughCoins(screens.get(), [&] { ++shopClicks; });
            } else {
                // The diamonds window gets neither screens nor a callback, so closing it must need
                // neither. In these rounds shopClicks cannot change, and the empty preload list is
                // what shows that the shop was not entered.
                manager->ShowNotEnoughDiamonds(nullptr, nullptr);
            }
            Settle();
            leave.act(*this, window);
            Settle();
            EXPECT_EQ(Shown(window), nullptr);
            EXPECT_EQ(shopClicks, 0);
            EXPECT_TRUE(shopPage->preloads.empty());
            EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:collection_no_currency",
                                                          "close:collection_no_currency"}));
        }
    }
}

// Hiding twice in a row runs one of the two completion callbacks but logs the closing twice. Both
// callbacks raise the same counter, so the test fixes how many run and leaves open which one.
TEST_F(NotEnoughWindowsTest, ASecondHideWhileHidingLogsAnotherClosingOnly) {
    manager->ShowNotEnoughCoins(screens.get(), nullptr);
    Settle();
    kestrune::ui::Window* window = manager->CurrentWindow();
    ASSERT_NE(window, nullptr);
    int done = 0;
    window->Hide([&] { ++done; });
    window->Hide([&] { ++done; });
    Settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown("NotEnoughCoins"), nullptr);
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:collection_no_currency",
                                                  "close:collection_no_currency",
                                                  "close:collection_no_currency"}));
}

TEST_F(NotEnoughWindowsTest, TheShopButtonOfAnOpenShopOnlyUpdatesItsPlaceAndSection) {
    // The shop must already be current before the window opens, so the switch gets a second to
    // finish and the ASSERT below confirms it.
    screens->SwitchToShop(kestrune::ui::SlideDirection::None, PaymantPlace::Manual,
                          ShopAssortmentType::Default);
    RunFor(1.0);
    ASSERT_EQ(screens->CurrentScreen(), shopPage);
    // Drops whatever the switch itself recorded, so that the single preload expected later can
    // only come from the window's button.
    shopPage->preloads.clear();
    manager->ShowNotEnoughDiamonds(screens.get(), nullptr);
    Settle();
    EXPECT_TRUE(Click(Path("NotEnoughDiamonds", "ShopBtn")));
    Settle();
    EXPECT_EQ(Shown("NotEnoughDiamonds"), nullptr);
    ASSERT_EQ(shopPage->preloads.size(), 1u);
    EXPECT_EQ(shopPage->preloads[0].second, ShopAssortmentType::Diamonds);
    EXPECT_EQ(screens->CurrentScreen(), shopPage);
}

// For each type, checks the texts and the state of all four buttons, including those that must be
// hidden. The cast value 9 has to behave like None: the texts stay as the template has them and no
// button is offered.
TEST_F(NotEnoughWindowsTest, TheShowMeHowWindowOffersTheWayOutOfWhatIsMissing) {
    struct Case {
        ShowMeHowNotEnoughType type;
        const char* texts;  // group under windows.showMeHowNotEnough, or null: the template's
        std::vector<std::string> buttons;
    };
    const std::vector<std::string> all{"ShopBtn", "BetBtn", "QuestBtn", "OkBtn"};
    for (const Case& c :
         {Case{ShowMeHowNotEnoughType::NoCoins, "notEnoughCoins", {"ShopBtn", "BetBtn"}},
          Case{ShowMeHowNotEnoughType::NoMods, "notEnoughMods", {"ShopBtn", "QuestBtn"}},
          Case{ShowMeHowNotEnoughType::NoFreeCards, "notEnoughFreeCards", {"OkBtn"}},
          Case{ShowMeHowNotEnoughType::NoEnergy, "notEnoughEnergy", {"OkBtn"}},
          Case{ShowMeHowNotEnoughType::None, nullptr, {}},
          Case{static_cast<ShowMeHowNotEnoughType>(9), nullptr, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        events.clear();
        manager->ShowShowMeHowNotEnoughSmth(screens.get(), c.type, nullptr);
        Settle();
        // The null test comes first because a std::string must not be built from a null pointer.
        // Without a text group the prefix stays empty and the comparisons below use the template's
        // texts.
        const std::string prefix =
            c.texts != nullptr ? std::string("windows.showMeHowNotEnough.") + c.texts : "";
        EXPECT_EQ(TextAt(Path("ShowMeHowNotEnough", "Title")),
                  c.texts != nullptr ? prefix + ".title" : "Not enough");
        EXPECT_EQ(TextAt(Path("ShowMeHowNotEnough", "Description")),
                  c.texts != nullptr ? prefix + ".description" : "Something is missing");
        for (const std::string& button : all) {
            // For NoCoins the list holds ShopBtn and BetBtn, so those two must be active while
            // QuestBtn and OkBtn must not be.
            const bool expected =
                std::find(c.buttons.begin(), c.buttons.end(), button) != c.buttons.end();
            EXPECT_EQ(ActiveAt(Path("ShowMeHowNotEnough", button)), expected) << button;
        }
        EXPECT_TRUE(Click(Path("ShowMeHowNotEnough", "CloseBtn")));
        Settle();
        EXPECT_EQ(Shown("ShowMeHowNotEnough"), nullptr);
        EXPECT_EQ(PopUps(), (std::vector<std::string>{"open:none", "close:none"}));
    }
}

// The cases share one scene, so each starts on the page where the one before it ended. The second
// shop case therefore begins with the shop already current and must still preload it once.
TEST_F(NotEnoughWindowsTest, TheShowMeHowButtonsLeadToTheirScreens) {
    struct Case {
        ShowMeHowNotEnoughType type;
        const char* button;
        const char* screen;  // the page current afterwards
    };
    // The shop button leads to the coins section with the place Soft, for modifiers too.
    for (const Case& c : {Case{ShowMeHowNotEnoughType::NoCoins, "ShopBtn", "Shop"},
                          Case{ShowMeHowNotEnoughType::NoMods, "ShopBtn", "Shop"},
                          Case{ShowMeHowNotEnoughType::NoCoins, "BetBtn", "Bet"},
                          Case{ShowMeHowNotEnoughType::NoMods, "QuestBtn", "DailyQuest"},
                          Case{ShowMeHowNotEnoughType::NoEnergy, "OkBtn", "DailyQuest"}}) {
        SCOPED_TRACE(c.button);
        shopPage->preloads.clear();
        int shopClicks = 0;
        manager->ShowShowMeHowNotEnoughSmth(screens.get(), c.type, [&] { ++shopClicks; });
        Settle();
        EXPECT_TRUE(Click(Path("ShowMeHowNotEnough", c.button)));
        Settle();
        EXPECT_EQ(Shown("ShowMeHowNotEnough"), nullptr);
        // Only the shop button may run the callback; the bet, quest and OK buttons change the page
        // without it.
        const bool toShop = std::string(c.button) == "ShopBtn";
        EXPECT_EQ(shopClicks, toShop ? 1 : 0);
        if (toShop) {
            ASSERT_EQ(shopPage->preloads.size(), 1u);
            EXPECT_EQ(shopPage->preloads[0].first, PaymantPlace::Soft);
            EXPECT_EQ(shopPage->preloads[0].second, ShopAssortmentType::Coins);
        }
        RunFor(1.0);
        kestrune::ui::Screen* current = screens->CurrentScreen();
        ASSERT_NE(current, nullptr);
        // The page is recognised by the name of its game object, which is why the table holds
        // names and not types.
        EXPECT_EQ(current->gameObject()->name(), c.screen);
    }
}

}  // namespace
}  // namespace uitest
