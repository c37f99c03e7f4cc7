/*
 * Checks the windows that present a timed offer and an offer to save a burning card. One fixture
 * adds a fixed clock, the content libraries and an active timed offer to the shop scene; a second
 * one builds on it with a card and the controllers behind its offer. Tests open a window through
 * manager, let it settle, then read or click its parts by path. Windows that must close by
 * themselves are driven by ending the offer or moving the clock, followed by more frames.
 */
#include "ShopWindowsScene.h"

#include "content/library/BankLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/ui/Slider.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/ServerData.h"
#include "player/ShopOffersController.h"
#include "server/game/TimeUtil.h"
#include "support/UiTestHelpers.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ShopLibItem;

// 2026-12-29 12:00:00 UTC.
constexpr std::int64_t kNoon = 1798545600;

// Accepts every player, so the only shop item in the document can become the current offer.
class EveryoneTargeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// Leaves the timed offer active when SetUp ends, so a test can open its window at once. The clock
// stays reachable through serverClock for tests that move time.
class OfferWindowsTest : public ShopWindowsTest {
protected:
    void SetUp() override {
        ShopWindowsTest::SetUp();
        serverClock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNoon}});
        engine::SystemClock::SetSource(serverClock);
        // The timed offer's sale of 25 gives "25% OFF", and its factor 2 times the price 10 gives
        // the old price 20. Character 5 has rarity 2, whose duration is 1000 seconds. The seven
        // modifiers, 7 to 13, are as many as an offer with eight contents needs.
        const auto document = kestrune::LibrariesData::Parse(R"({
            "shopType": [{"id": 10}],
            "shop": [{"id": 1, "type": 10, "sale": 25, "priceFactor": 2,
                      "price": [{"id": 2, "data": {"currency2": 10}}],
                      "drop": [{"id": 2, "data": {"currency2": 100}}]}],
            "char": [{"id": 5, "rarity": 2}],
            "charRarity": [{"id": 2, "duration": 1000}],
            "modifier": [{"id": 7, "title": "Fang", "rarity": 3, "bundle": 3},
                         {"id": 8, "title": "Horn", "rarity": 1, "bundle": 3},
                         {"id": 9, "title": "Tail", "rarity": 2, "bundle": 3},
                         {"id": 10, "title": "Wing", "rarity": 4, "bundle": 3},
                         {"id": 11, "title": "Claw", "rarity": 1, "bundle": 3},
                         {"id": 12, "title": "Eye", "rarity": 2, "bundle": 3},
                         {"id": 13, "title": "Mane", "rarity": 3, "bundle": 3}]})");
        shop.Load(document);
        shopTypes.Load(document);
        characters.Load(document);
        rarities.Load(document);
        modifierLibrary.Load(document);
        // Set before any window is shown, because the windows get their reward factory through the
        // manager's services and not as an argument.
        manager->Services().rewardUiFactory = uiFactory;
        targeting = std::make_shared<EveryoneTargeting>();
        offers = std::make_shared<kestrune::ShopOffersController>(player, targeting);
        offers->Load(player->ServerData(), player->LocalData());
        // Activates the offer, which needs the libraries and the player's data loaded above.
        offers->TryUpdateOffer();
    }
    // The offers controller was built on the scene's player, so it is disposed and released before
    // the scene is torn down.
    void TearDown() override {
        offers->Dispose();
        offers.reset();
        ShopWindowsTest::TearDown();
    }

    std::shared_ptr<engine::FixedSystemClock> serverClock;
    kestrune::ShopLibrary shop;
    kestrune::ShopTypeLibrary shopTypes;
    kestrune::CharacterLibrary characters;
    kestrune::CharRarityLibrary rarities;
    kestrune::ModifierLibrary modifierLibrary;
    std::shared_ptr<EveryoneTargeting> targeting;
    std::shared_ptr<kestrune::ShopOffersController> offers;
};

TEST_F(OfferWindowsTest, TheTimedOfferShowsItsDetailsAndBuysThroughTheShop) {
    ASSERT_TRUE(offers->IsActive());
    std::vector<int> paid;
    // The last argument says whether a purchase of this offer is already running; with false the
    // price button carries no spinner and can be used.
    manager->ShowTempOfferInfoWindow(
        offers.get(), [&](const ShopLibItem& item) { paid.push_back(item.id); }, false);
    Settle();
    const std::string window = "TempOfferInfo";
    EXPECT_EQ(TextAt(Path(window, "Title")), "windows.tempOfferInfo.title");
    EXPECT_EQ(TextAt(Path(window, "DescriptionCard")), "windows.tempOfferInfo.descriptionCard");
    EXPECT_EQ(TextAt(Path(window, "TapArea/TapText")), "windows.tapText");
    EXPECT_TRUE(ActiveAt(Path(window, "Sale")));
    EXPECT_EQ(TextAt(Path(window, "Sale/Count")), "25% OFF");
    // The factor times the number the price button shows.
    EXPECT_TRUE(ActiveAt(Path(window, "OldPrice")));
    EXPECT_EQ(TextAt(Path(window, "OldPrice/Text")), "20");
    EXPECT_EQ(TextAt(Path(window, "PriceBtn/Graphic/UiPrice/Count")), "10");
    EXPECT_FALSE(ActiveAt(Path(window, "PriceBtn/Trobber")));
    EXPECT_EQ(TextAt(Path(window, "Timer")), offers->GetTimeLeft());

    EXPECT_TRUE(Click(Path(window, "PriceBtn")));
    // Checked before the scene settles: the click itself must deliver the item, and the window
    // closes only in the frames after it.
    EXPECT_EQ(paid, std::vector<int>{1});
    Settle();
    EXPECT_EQ(Shown(window), nullptr);
}

// The buy callback is in place here too, so the empty list shows that a tap on the window's area
// is not taken for a purchase.
TEST_F(OfferWindowsTest, ATapOnTheTimedOfferClosesItWithoutBuying) {
    std::vector<int> paid;
    manager->ShowTempOfferInfoWindow(
        offers.get(), [&](const ShopLibItem& item) { paid.push_back(item.id); }, false);
    Settle();
    EXPECT_TRUE(Click(Path("TempOfferInfo", "TapArea")));
    Settle();
    EXPECT_EQ(Shown("TempOfferInfo"), nullptr);
    EXPECT_TRUE(paid.empty());
}

TEST_F(OfferWindowsTest, OpenedWhileItsPurchaseRunsTheTimedOfferCannotBeBoughtAgain) {
    std::vector<int> paid;
    manager->ShowTempOfferInfoWindow(
        offers.get(), [&](const ShopLibItem& item) { paid.push_back(item.id); }, true);
    Settle();
    EXPECT_TRUE(ActiveAt(Path("TempOfferInfo", "PriceBtn/Trobber")));
    // The click still reports true, so the proof is in what follows: no item was paid for and the
    // window stays open.
    EXPECT_TRUE(Click(Path("TempOfferInfo", "PriceBtn")));
    Settle();
    EXPECT_TRUE(paid.empty());
    EXPECT_NE(Shown("TempOfferInfo"), nullptr);
}

TEST_F(OfferWindowsTest, TheTimedOfferClosesWhenTheOfferEnds) {
    // No buy callback is given, because this window must close without any click.
    manager->ShowTempOfferInfoWindow(offers.get(), nullptr, false);
    Settle();
    offers->Take(1, 10, kestrune::TimeUtil::GetCachedServerTime());
    // Makes sure the offer really ended, so that the closing below has the cause the test names.
    ASSERT_FALSE(offers->IsActive());
    Settle();
    EXPECT_EQ(Shown("TempOfferInfo"), nullptr);
}

// Adds a card that is burning away and the controllers its window needs. The card is a member, so
// a test can change its end time before it opens the window.
class SaveBurningCardWindowTest : public OfferWindowsTest {
protected:
    void SetUp() override {
        OfferWindowsTest::SetUp();
        charactersController =
            std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        burning = std::make_shared<kestrune::SaveBurningCardOffersController>(
            player, charactersController, targeting, nullptr, nullptr);
        card.Id = "c1";
        card.LibId = 5;
        card.Age = 23;
        card.Level = 4;
        card.State = kestrune::ECharState::Temp;
        // The card burns out 750 seconds after noon. With the 1000 seconds of its rarity, 250 are
        // already gone when the window opens, a quarter of the bar. The sum still fits a 32-bit
        // stamp.
        card.StateCompleteStamp = static_cast<std::int32_t>(kNoon) + 750;
    }
    // Released in reverse order of creation, as the burning offers controller was built on the
    // characters controller.
    void TearDown() override {
        burning.reset();
        charactersController.reset();
        OfferWindowsTest::TearDown();
    }

    // Builds an offer with the given number of drops. Index 0 is coins and index i gives modifier
    // 6 + i, so two contents add modifier 7 and eight reach 13, the last one in the library. More
    // than eight would name modifiers that do not exist there.
    std::shared_ptr<kestrune::BankLibItem> Offer(int contents, int discount) {
        std::string drops;
        for (int i = 0; i < contents; ++i) {
            if (i > 0) drops += ", ";
            // Coins first, then one modifier each, all different.
            drops += i == 0 ? std::string(R"({"id": 2, "data": {"currency2": 10}})")
                            : R"({"id": 4, "data": {"modifiers": [{"id": )" + std::to_string(6 + i) +
                                  R"(, "count": 1}]}})";
        }
        return std::make_shared<kestrune::BankLibItem>(json::FromJson<kestrune::BankLibItem>(
            R"({"id": 70, "type": 7, "artName": 2, "discount": )" + std::to_string(discount) +
            R"(, "drop": [)" + drops + "]}"));
    }

    // The window must be open, since the path is looked up and used without a check; the same
    // holds for Lines.
    float Bar() {
        return testsupport::FindByPath(Path(kWindow, "Progressbar"))
            ->GetComponent<engine::Slider>()
            ->value();
    }
    int Lines(const char* line) {
        return static_cast<int>(
            testsupport::FindByPath(Path(kWindow, line))->transform()->childCount());
    }

    static constexpr const char* kWindow = "SpecialOfferSaveBurningCard";
    std::shared_ptr<kestrune::CharactersController> charactersController;
    std::shared_ptr<kestrune::SaveBurningCardOffersController> burning;
    kestrune::CharactersData::Character card;
};

TEST_F(SaveBurningCardWindowTest, ItShowsTheCardItsBurnAndTheOffer) {
    manager->ShowSpecialOfferSaveBurningCardWindow(card, Offer(8, 30), nullptr, *burning);
    Settle();
    ASSERT_NE(Shown(kWindow), nullptr);
    EXPECT_EQ(TextAt(Path(kWindow, "Title")), "windows.saveBurningCard.title");
    EXPECT_EQ(TextAt(Path(kWindow, "Age")), "shared.age 23");
    EXPECT_EQ(TextAt(Path(kWindow, "Level/Plate/Title")), "4");
    EXPECT_EQ(TextAt(Path(kWindow, "Sale/Count")), "30% OFF");
    // The record has a discount but no priceFactor, so the badge is shown without an old price.
    EXPECT_FALSE(ActiveAt(Path(kWindow, "OldPrice")));
    // Eight contents: four on each line.
    EXPECT_EQ(Lines("FirstLine"), 4);
    EXPECT_EQ(Lines("SecondLine"), 4);
    // 250 of the 1000 burn seconds gone (the window's load took half a second).
    EXPECT_NEAR(Bar(), 0.25f, 0.002f);
    // The 750 seconds left are 12 minutes and 30 seconds. The bar's tolerance of 0.002 stands for
    // two of the 1000 seconds, enough for the half second spent loading.
    EXPECT_EQ(TextAt(Path(kWindow, "ProgressText")), "00:12:30");
    EXPECT_TRUE(Click(Path(kWindow, "CloseBtn")));
    Settle();
    EXPECT_EQ(Shown(kWindow), nullptr);
}

TEST_F(SaveBurningCardWindowTest, ItClosesOnceTheCardNoLongerBurns) {
    struct Case {
        const char* name;
        int discount;
        // Seconds from noon to the end of the burn. With -1 the card is already burnt when the
        // window opens; with 2 it still burns then and runs out during the three-second jump.
        std::int32_t stampFromNow;
    };
    for (const Case& c : {Case{"burnt", 0, -1}, Case{"about to burn", 0, 2}}) {
        SCOPED_TRACE(c.name);
        card.StateCompleteStamp = static_cast<std::int32_t>(kNoon) + c.stampFromNow;
        // The round before moved the clock by three seconds. Without this reset the second card,
        // due at noon plus 2, would be burnt before its window opens and would repeat the first
        // case.
        serverClock->SetNow(engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNoon}});
        manager->ShowSpecialOfferSaveBurningCardWindow(card, Offer(1, c.discount), nullptr, *burning);
        // Gives the window some frames before time jumps, so that the second case starts with a
        // card that is still burning.
        RunFor(0.3);
        serverClock->Advance(std::chrono::seconds{3});
        Settle();
        EXPECT_EQ(Shown(kWindow), nullptr);
        // A discount of 0 must show no sale badge.
        EXPECT_FALSE(ActiveAt(Path(kWindow, "Sale")));
    }
}

}  // namespace
}  // namespace uitest
