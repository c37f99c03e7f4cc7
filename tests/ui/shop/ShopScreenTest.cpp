/*
 * Drives the whole shop page: which sections it shows, how a tap turns into a debit, a window or a
 * refusal, and how the user leaves it. SetUp loads a four-item library and joins the page, the
 * screens manager, a bare collections screen and the player's controllers. A case sets money if it
 * needs to, then calls Open, which switches to the shop, names the items and scrolls; paths to
 * items work after that. Results are read from the scene, the models, the window manager, the log
 * and the recorded analytics events.
 */
#include "../windows/SmallWindowsScene.h"

#include "app/analytics/AnalyticsEnums.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "player/FreeOffersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/ShopScreenController.h"
#include "support/UiTestHelpers.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/ScreensManager.h"
#include "ui/shop/AdsShopItem.h"
#include "ui/shop/ShopBaseItem.h"
#include "ui/shop/ShopScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PaymantPlace;
using kestrune::ui::ShopAssortmentType;
using kestrune::ui::ShopScreen;

// Passes everything, so that no item is left out because of its targeting.
class EveryoneTargeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// The shop over best-choice items priced in diamonds (21) and coins (22), a free gift (23), an
// advert gift (24), and no rotating or store section.
class ShopScreenTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        const auto document = kestrune::LibrariesData::Parse(R"({
            "shopType": [{"id": 6}, {"id": 7}, {"id": 8}],
            "bankType": [],
            "shop": [{"id": 21, "type": 6, "price": [{"id": 1, "data": {"currency1": 5}}],
                      "drop": [{"id": 2, "data": {"currency2": 100}}]},
                     {"id": 22, "type": 6, "price": [{"id": 2, "data": {"currency2": 7}}]},
                     {"id": 23, "type": 7, "drop": [{"id": 2, "data": {"currency2": 10}}]},
                     {"id": 24, "type": 8, "drop": [{"id": 2, "data": {"currency2": 10}}]}]})");
        shop.Load(document);
        shopTypes.Load(document);
        bankTypes.Load(document);
        targeting = std::make_shared<EveryoneTargeting>();
        free = std::make_shared<kestrune::FreeOffersController>(player);
        free->Load(player->ServerData(), player->LocalData());
        rotation = std::make_shared<kestrune::ShopScreenController>(player, targeting);
        rotation->Load(player->ServerData(), player->LocalData());

        screen = CreateComponent<ShopScreen>("Shop");
        // Hidden from the start, so that the first SwitchToShop is a true opening and not a switch
        // to a page already shown.
        screen->gameObject()->SetActive(false);
        collections = MakeRect(canvas, "Collections", {1080.0f, 1920.0f});
        collections->SetActive(false);
        kestrune::ui::GameContentScreens content;
        content.Shop = screen;
        content.Collections = collections->AddComponent<kestrune::ui::Screen>().get();
        // The manager takes the screens as plain pointers and the screens get the manager through
        // Init, so it has to be built after they are created and before they are initialised.
        screens = std::make_shared<kestrune::ui::ScreensManager>(content);
        screen->Init(screens.get(), manager, game, uiFactory);
        content.Collections->Init(screens.get(), manager, game, uiFactory);
        screen->Construct(nullptr, free, analytics, player, nullptr, nullptr, rotation, nullptr,
                          nullptr, targeting);
    }
    void TearDown() override {
        // Goes before the base fixture takes down the scene, while the screens it points to still
        // exist.
        screens.reset();
        SmallWindowsTest::TearDown();
    }

    // Opens the shop scrolled down to the free offers and best choice, each item named after
    // its record ("Item21").
    void Open() {
        screens->SwitchToShop(kestrune::ui::SlideDirection::None, PaymantPlace::Manual,
                              ShopAssortmentType::Default);
        RunFor(1.0);
        // Items made from one template share a name; the record's id makes each path unique. The
        // second that ran before this gives the switch time to fill the list.
        for (const auto& item : screen->Items()) {
            item->gameObject()->SetName("Item" + std::to_string(item->Data->id));
        }
        testsupport::FindByPath("Canvas/Shop/Scroll")
            ->GetComponent<engine::ScrollRect>()
            ->SetVerticalNormalizedPosition(0.45f);
        RunFor(0.2);
    }
    void SetMoney(int diamonds, int coins) {
        // Replaces the whole map, so a currency not named here drops out. SyncData then brings the
        // money controller in line with the record.
        player->ServerData().Money.Counts = {{"currency1", diamonds}, {"currency2", coins}};
        money->SyncData();
    }
    // Gives the context of each recorded event of that name as JSON text, in the order of
    // recording, so a case can count them or search inside.
    std::vector<std::string> Named(const char* name) const {
        std::vector<std::string> found;
        for (const auto& [event, context] : events) {
            if (event == name) found.push_back(json::Dump(context));
        }
        return found;
    }
    static bool ActiveAt(const std::string& path) {
        engine::GameObject* object = testsupport::FindByPath(path);
        return object != nullptr && object->activeSelf();
    }
    // The top of a section below the top of the page.
    float Top(const char* name) const {
        // Adds the rectangle's upper edge to the object's local position, which gives the top in
        // the parent's coordinates: 0 at the top of the page, negative further down. The section
        // must exist.
        auto* rect = dynamic_cast<engine::RectTransform*>(
            testsupport::FindByPath(Section(name))->transform());
        return rect->localPosition().y + rect->rect().yMax();
    }
    std::string Section(const char* name) const {
        return "Canvas/Shop/Scroll/Viewport/Content/" + std::string(name);
    }
    kestrune::ui::ShopBaseItem* Item(int id) const {
        // Goes by the record's id and not by the object's name, so it does not depend on the
        // renaming in Open; an unknown id gives null.
        for (const auto& item : screen->Items()) {
            if (item && item->Data && item->Data->id == id) return item.get();
        }
        return nullptr;
    }
    std::string PathOf(int id, const char* below) const {
        const auto* item = Item(id);
        // The split at 22 holds for the ids of SetUp's library: 21 leads to
        // BestChoice/Place/Item21 and 23 to FreeOffers/Place/Item23. An id that is not on the page
        // gives an empty path.
        return item == nullptr ? std::string()
                               : Section(item->Data->id <= 22 ? "BestChoice" : "FreeOffers") +
                                     "/Place/Item" + std::to_string(id) + "/" + below;
    }

    kestrune::ShopTypeLibrary shopTypes;
    kestrune::BankTypeLibrary bankTypes;
    std::shared_ptr<EveryoneTargeting> targeting;
    std::shared_ptr<kestrune::FreeOffersController> free;
    std::shared_ptr<kestrune::ShopScreenController> rotation;
    ShopScreen* screen = nullptr;
    engine::GameObject* collections = nullptr;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
};

TEST_F(ShopScreenTest, OnlySectionsWithSomethingToShowAreShown) {
    Open();
    EXPECT_TRUE(ActiveAt(Section("BestChoice")));
    EXPECT_TRUE(ActiveAt(Section("FreeOffers")));
    for (const char* hidden :
         {"SpecialOffers", "Chests", "Coins", "Diamonds", "Energy", "Modifiers"}) {
        EXPECT_FALSE(ActiveAt(Section(hidden))) << hidden;
    }
    // The shown sections stand one under the other from the top: the hidden ones leave no gap.
    EXPECT_FLOAT_EQ(Top("FreeOffers"), 0.0f);
    // With no gap, the second section begins 480 units down, where the first one ends.
    EXPECT_FLOAT_EQ(Top("BestChoice"), -480.0f);
    ASSERT_EQ(screen->Items().size(), 4u);
    EXPECT_EQ(Named("EnterBankEvent").size(), 1u);
    // The advert gift is announced as available.
    EXPECT_EQ(Named("AdvButtonEvent").size(), 1u);
    EXPECT_FLOAT_EQ(screen->GetCurrentAssortmentPos(), 1.0f);
}

TEST_F(ShopScreenTest, AnOpenShopSwitchedToAgainOnlyTakesThePlaceAndSection) {
    Open();
    const auto items = screen->Items();
    // The opening has sent its own EnterBankEvent; clearing makes sure that the single one found
    // below belongs to the second switch.
    events.clear();
    screens->SwitchToShop(kestrune::ui::SlideDirection::None, PaymantPlace::Soft,
                          ShopAssortmentType::Coins);
    RunFor(0.5);
    // Compares the item pointers: equal lists mean that nothing was built again.
    EXPECT_EQ(screen->Items(), items);
    EXPECT_EQ(Named("EnterBankEvent").size(), 1u);
}

TEST_F(ShopScreenTest, TooLittleMoneyOpensTheWindowOfTheMissingCurrencyAndUnlocks) {
    struct Case {
        int id;
        const char* window;
    };
    for (const Case& c : {Case{21, "NotEnoughDiamonds"}, Case{22, "NotEnoughCoins"}}) {
        SCOPED_TRACE(c.window);
        // Emptied in each round, so that neither the 5 diamonds nor the 7 coins can be paid.
        SetMoney(0, 0);
        Open();
        ASSERT_TRUE(Click(PathOf(c.id, "BuyBtn")));
        Settle();
        EXPECT_NE(Shown(c.window), nullptr);
        EXPECT_FALSE(Item(c.id)->IsTrobberPlay()) << "unlocked again";
        // The window would otherwise still be open when the next round taps the shop.
        manager->HideWindow(manager->CurrentWindow());
        RunFor(0.3);
    }
}

TEST_F(ShopScreenTest, APaidItemIsDebitedAtOnceAndStaysLockedUntilTheServerAnswers) {
    // 9 diamonds cover the price of 5, and the 4 left are seen before a server answer.
    SetMoney(9, 0);
    Open();
    ASSERT_TRUE(Click(PathOf(21, "BuyBtn")));
    RunFor(0.3);
    EXPECT_EQ(money->GetCount("currency1"), 4);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
    EXPECT_TRUE(Item(21)->IsTrobberPlay());
    // Locked: a second tap buys nothing more.
    EXPECT_TRUE(Click(PathOf(22, "BuyBtn")));
    EXPECT_EQ(money->GetCount("currency1"), 4);
    // Counted by the status in the JSON text: two taps, on two different items, leave one buy_tap.
    const auto logged = Named("ActionBankEvent");
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& e) {
                                return e.find(R"("status":"buy_tap")") != std::string::npos;
                            }),
              1);
}

// The gift is taken once the server grants it (the end-to-end cases show the grant and the
// failure): until the answer it is neither marked taken nor shown collected.
TEST_F(ShopScreenTest, AFreeGiftIsNotTakenBeforeTheServerGrantsIt) {
    Open();
    ASSERT_TRUE(Click(PathOf(23, "TextBtn")));
    RunFor(0.2);
    EXPECT_FALSE(free->CheckCollected(23));
    EXPECT_FALSE(ActiveAt(PathOf(23, "Collected")));
    EXPECT_TRUE(Item(23)->IsTrobberPlay()) << "locked while the request is on its way";
}

TEST_F(ShopScreenTest, AnAdvertGiftIsRefusedAndEverythingUnlocks) {
    Open();
    // Opening announces the advert gift with an AdvButtonEvent; if it stayed in the list, the
    // check for none below would fail.
    events.clear();
    ASSERT_TRUE(Click(PathOf(24, "AdvBtn")));
    RunFor(0.2);
    EXPECT_FALSE(free->CheckCollected(24));
    EXPECT_FALSE(Item(24)->IsTrobberPlay());
    EXPECT_TRUE(Named("ActionBankEvent").empty());
    EXPECT_TRUE(Named("AdvButtonEvent").empty());
    bool reported = false;
    // The refusal leaves its trace in the log instead; one line naming the handler is enough.
    for (const auto& line : logged()) {
        reported = reported || line.text.find("OnAdsGiftClicked") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

TEST_F(ShopScreenTest, ALeftSwipeAndTheBackKeyLeadToTheCollection) {
    Open();
    // Asking is enough: the call itself starts the switch to the collection, and the second that
    // follows lets it finish.
    EXPECT_TRUE(screen->CanGoBack());
    RunFor(1.0);
    EXPECT_EQ(screens->CurrentScreen()->gameObject()->name(), "Collections");
    Open();
    screen->OnSwipe(kestrune::ui::Swipe::Left);
    RunFor(1.0);
    EXPECT_EQ(screens->CurrentScreen()->gameObject()->name(), "Collections");
}

// A rotating section shows its countdown as hours, minutes and seconds within the day (25 hours
// read 01:00:00); a section that does not rotate shows none. The clock stands still, or a second
// that turns between the load and the look would read 00:59:59.
TEST_F(ShopScreenTest, ARotatingSectionCountsDownWithoutItsDays) {
    engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{1'800'000'000}}));
    // Type 9 fills the Coins section and changes its slot every 90000 s, which is 25 hours; less
    // the full day, one hour is left to show. Type 1 fills Chests and has no slotUpdate, so it is
    // the section without a countdown.
    const auto document = kestrune::LibrariesData::Parse(R"({
        "shopType": [{"id": 1, "slotCount": 1}, {"id": 9, "slotCount": 1, "slotUpdate": true,
                      "slotUpdateInterval": 90000}],
        "shop": [{"id": 25, "type": 9, "price": [{"id": 1, "data": {"currency1": 1}}],
                  "drop": [{"id": 2, "data": {"currency2": 50}}]},
                 {"id": 26, "type": 1, "price": [{"id": 2, "data": {"currency2": 9}}]}]})");
    shop.Load(document);
    shopTypes.Load(document);
    locale.Load(kestrune::LibrariesData::Parse(
        R"({"locale": {"screen": {"shop": {"timer": "{time} left", "coinsTitle": "Coins"}}}})"));
    // The libraries and the clock have to be in place by now, since opening builds the items and
    // their timers.
    Open();
    ASSERT_NE(Item(25), nullptr);
    EXPECT_TRUE(ActiveAt(Section("Coins") + "/Timer"));
    EXPECT_EQ(TextAt(Section("Coins") + "/Timer"), "01:00:00 left");
    EXPECT_EQ(TextAt(Section("Coins") + "/Title"), "Coins");
    // Item 26 is on the page, so the timer checked next is not absent merely for want of a chest.
    ASSERT_NE(Item(26), nullptr);
    EXPECT_FALSE(ActiveAt(Section("Chests") + "/Timer"));
}

}  // namespace
}  // namespace uitest
