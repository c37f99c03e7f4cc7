/*
 * Builds shop offer items from JSON records and checks what they show: badges, prices, drops,
 * colours and countdowns. The fixture pins the server clock shortly before midnight and loads the
 * libraries from one document. A test then creates an item from its template, initialises it with
 * a record and reads its children by path. Timers and self-hiding need some frames to run before
 * they are read, and tests that build several items from one template retire each before making
 * the next.
 */
#include "../ShippedUi.h"

#include "content/library/BankLibItem.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/ShopOffersController.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/shop/OfferLook.h"
#include "ui/shop/OfferShopItem.h"
#include "ui/shop/StyleOfferShopItem.h"
#include "ui/shop/TempOfferShopItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace uitest {
namespace {

using kestrune::BankLibItem;
using kestrune::ShopLibItem;
using kestrune::ui::OfferLook;

// 2026-12-29 23:59:50 UTC, the local zone at UTC.
constexpr std::int64_t kBeforeMidnight = 1798588790;

// Passes every targeting condition, so whether an offer becomes active does not depend on who the
// player is.
class EveryoneTargeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

class OfferItemsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // Ten seconds before midnight, so a countdown starts at 00:00:10. The fixture keeps its
        // own pointer to the clock because tests move it after it has become the global source.
        serverClock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kBeforeMidnight}});
        engine::SystemClock::SetSource(serverClock);
        // The locale text is the label in front of the special offer's timer, modifiers 7 to 9 are
        // the drops of the style offer, and shop item 1 is the timed offer with a price of 10.
        const auto document = kestrune::LibrariesData::Parse(R"({
            "locale": {"screen": {"shop": {"specialOffersTime": "Ends in"}}},
            "modifier": [{"id": 7, "title": "Fang", "rarity": 3, "bundle": 3},
                         {"id": 8, "title": "Horn", "rarity": 1, "bundle": 3},
                         {"id": 9, "title": "Tail", "rarity": 2, "bundle": 3}],
            "shopType": [{"id": 10}],
            "shop": [{"id": 1, "type": 10, "price": [{"id": 2, "data": {"currency2": 10}}]}]})");
        locale.Load(document);
        modifiers.Load(document);
        shop.Load(document);
        shopTypes.Load(document);
    }

    // Creates the component and hands it its record at once. A timed offer that needs Preload is
    // built by hand instead, because Preload is called before Init.
    template <class T>
    T* Make(const std::string& templateName, std::shared_ptr<const kestrune::ui::ShopBaseItem::Record> data) {
        T* item = CreateComponent<T>(templateName);
        item->Init(uiFactory, std::move(data));
        return item;
    }
    static std::shared_ptr<BankLibItem> Bank(const std::string& json) {
        return std::make_shared<BankLibItem>(json::FromJson<BankLibItem>(json));
    }
    // A missing child counts as inactive, the same as a hidden one. Only the child's own flag is
    // read, so a hidden parent does not make it inactive here.
    static bool Active(const kestrune::ui::ShopBaseItem& item, const std::string& path) {
        const engine::Transform* found = item.transform()->Find(path);
        return found != nullptr && found->gameObject()->activeSelf();
    }
    // Horizontal offset of the chest from its anchor; 0 is the middle of the panel. The item's
    // template must have a Chest with a RectTransform.
    static float ChestX(const kestrune::ui::ShopBaseItem& item) {
        const engine::Transform* chest = item.transform()->Find("Chest");
        return dynamic_cast<const engine::RectTransform*>(chest)->anchoredPosition().x;
    }
    // Unlike Active, this needs the path to exist and to carry an Image.
    static engine::Color ColorOf(const kestrune::ui::ShopBaseItem& item, const std::string& path) {
        return item.transform()->Find(path)->gameObject()->GetComponent<engine::Image>()->color();
    }
    // Searches from the canvas by the item's name and not from the item itself, so two items of
    // the same name would share one path.
    std::string Text(const kestrune::ui::ShopBaseItem& item, const std::string& path) {
        return TextAt("Canvas/" + item.gameObject()->name() + "/" + path);
    }
    // Renaming frees the template's name for the next item, so that Text finds the new one and not
    // this one. The object stays in the scene, only inactive; nothing looks up the name Done.
    static void Retire(kestrune::ui::ShopBaseItem& item) {
        item.gameObject()->SetName("Done");
        item.gameObject()->SetActive(false);
    }

    std::shared_ptr<engine::FixedSystemClock> serverClock;
    kestrune::LocaleLibrary locale;
    kestrune::ModifierLibrary modifiers;
    kestrune::ShopLibrary shop;
    kestrune::ShopTypeLibrary shopTypes;
};

TEST_F(OfferItemsTest, TheSaleBadgeAndTheOldPriceFollowTheRecord) {
    struct Case {
        // Only a discount above zero shows the badge: 30 reads "30% OFF", while 0 and -5 hide it.
        int discount;
        // Pasted into the JSON as a bare number. A factor of 0 hides the old price.
        const char* factor;
        const char* priceText;
        // The old price is this number times the factor, followed by what is left of the store
        // text: 4.99 times 2 gives 9.98 and then "$". For "US$ 3" the rest is "US$ " with its
        // space, hence "4.5US$ ".
        float priceNumber;
        const char* sale;      // null: hidden
        const char* oldPrice;  // null: hidden
    };
    // The old price keeps the store text's currency sign and spaces, not its digits or marks.
    for (const Case& c : {Case{30, "2", "$4.99", 4.99f, "30% OFF", "9.98$"},
                          Case{0, "2", "4,99 \u20ac", 4.99f, nullptr, "9.98 \u20ac"},
                          Case{-5, "0", "$4.99", 4.99f, nullptr, nullptr},
                          Case{10, "1.5", "US$ 3", 3.0f, "10% OFF", "4.5US$ "}}) {
        SCOPED_TRACE(c.priceText);
        auto* item = Make<kestrune::ui::OfferShopItem>(
            "OfferShopItem", Bank(std::string(R"({"id": 60, "type": 6, "discount": )") +
                                  std::to_string(c.discount) + R"(, "priceFactor": )" + c.factor +
                                  "}"));
        item->SetPrice(c.priceText, c.priceNumber);
        EXPECT_EQ(Text(*item, "BuyBtn"), c.priceText);
        EXPECT_EQ(Active(*item, "Sale"), c.sale != nullptr);
        if (c.sale != nullptr) {
            EXPECT_EQ(Text(*item, "Sale/Count"), c.sale);
        }
        EXPECT_EQ(Active(*item, "OldPrice"), c.oldPrice != nullptr);
        if (c.oldPrice != nullptr) {
            EXPECT_EQ(Text(*item, "OldPrice/Text"), c.oldPrice);
        }
        Retire(*item);
    }
}

// The special offer's panel shows the mystery card and the modifier line only for the tiers the
// offer gives; the timed offer's card likewise.
// Offers show the mystery card and the modifier only for the tiers they give; a chest with
// nothing beside it stands in the middle of the panel.
TEST_F(OfferItemsTest, OffersShowTheCardAndModifierOnlyForTheTiersTheyGive) {
    // One drop list feeds both a special and a timed offer, because the two react differently to
    // modifier tiers.
    struct Case {
        const char* drop;
        bool card;
        bool modifier;
    };
    for (const Case& c :
         {Case{R"([{"id": 1, "data": {"currency1": 200}}])", false, false},
          Case{R"([{"id": 15, "data": {"charTiers": [{"id": 2, "min": 1, "max": 1}]}}])", true,
               false},
          Case{R"([{"id": 14, "data": {"modifierTiers": [{"id": 2, "min": 1, "max": 2}]}}])",
               false, true},
          Case{R"([{"id": 15, "data": {"charTiers": [{"id": 2, "min": 1, "max": 1}]}},
                  {"id": 14, "data": {"modifierTiers": [{"id": 2, "min": 1, "max": 2}]}}])",
               true, true}}) {
        SCOPED_TRACE(c.drop);
        auto* item = Make<kestrune::ui::OfferShopItem>(
            "OfferShopItem",
            Bank(std::string(R"({"id": 60, "type": 6, "drop": )") + c.drop + "}"));
        EXPECT_EQ(Active(*item, "Mystic"), c.card);
        EXPECT_EQ(Active(*item, "Modifier/Icon"), c.modifier);
        EXPECT_EQ(Active(*item, "Modifier/Count"), c.modifier);
        EXPECT_EQ(Active(*item, "Modifier/Btn"), c.modifier);
        // Compares two truths: the chest stands at 0 exactly when neither card nor modifier is
        // shown, and must be moved aside in the other three cases.
        EXPECT_EQ(ChestX(*item) == 0.0f, !c.card && !c.modifier) << ChestX(*item);
        if (c.modifier) {
            // The tier's min 1 and max 2 become the range in the text.
            EXPECT_EQ(Text(*item, "Modifier/Count"), "1-2");
        }
        Retire(*item);

        auto timed = std::make_shared<ShopLibItem>(json::FromJson<ShopLibItem>(
            std::string(R"({"id": 70, "type": 10, "drop": )") + c.drop + "}"));
        auto* offer = CreateComponent<kestrune::ui::TempOfferShopItem>("TempOfferShopItem");
        // Only the layout matters here, so the timed offer gets no offers controller or other
        // partners.
        offer->Preload(nullptr, nullptr, nullptr);
        offer->Init(uiFactory, timed);
        EXPECT_EQ(Active(*offer, "Mystic"), c.card);
        // The timed offer's chest makes room for the card alone. With modifier tiers only, the
        // special offer's chest is moved but this one stays at 0.
        EXPECT_EQ(ChestX(*offer) == 0.0f, !c.card) << ChestX(*offer);
        Retire(*offer);
    }
}

TEST_F(OfferItemsTest, ACollectedSpecialOfferKeepsItsButtonDisabledAfterAnUnlock) {
    auto* item = Make<kestrune::ui::OfferShopItem>("OfferShopItem", Bank(R"({"id": 60, "type": 6})"));
    int clicks = 0;
    item->AddListener([&](const kestrune::ui::ShopBaseItem::Record&) { ++clicks; });
    RunFor(0.1);
    item->SetCollected(true);
    // Unlocking would normally make the button usable again; the collected state has to win over
    // it, and over the explicit CheckButton that follows.
    item->Lock();
    item->Unlock();
    item->CheckButton();
    // Click is expected to return true even while the button is disabled, so only the counter
    // shows that the listener did not run.
    EXPECT_TRUE(Click("Canvas/OfferShopItem/BuyBtn"));
    EXPECT_EQ(clicks, 0);
    // Clearing the collected state is enough to bring the button back; no further Unlock or
    // CheckButton is called.
    item->SetCollected(false);
    EXPECT_TRUE(Click("Canvas/OfferShopItem/BuyBtn"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(OfferItemsTest, TheSpecialOfferCountsDownToLocalMidnightAndStartsAgain) {
    auto* item = Make<kestrune::ui::OfferShopItem>("OfferShopItem", Bank(R"({"id": 60, "type": 6})"));
    RunFor(0.05);
    EXPECT_EQ(Text(*item, "Timer"), "Ends in 00:00:10");
    // Eleven seconds lead one second past midnight. The countdown must then aim at the next
    // midnight, 24 hours less one second away, and not stop at zero or turn negative.
    serverClock->Advance(std::chrono::seconds{11});
    RunFor(0.05);
    EXPECT_EQ(Text(*item, "Timer"), "Ends in 23:59:59");
}

// Six drops make six lines, four in the first row and two in the second. The three modifiers are
// separate drop entries, so each takes a line of its own. The record's text "Left" stands before
// the timer, where the special offer shows the locale's "Ends in".
TEST_F(OfferItemsTest, AStyleOfferPutsFourLinesOnTheFirstRowAndTheRestOnTheSecond) {
    auto* item = Make<kestrune::ui::StyleOfferShopItem>(
        "StyleOfferShopItem", Bank(R"({"id": 80, "type": 8, "title": "Style", "textLocales": ["Left"],
            "drop": [{"id": 1, "data": {"currency1": 5}}, {"id": 2, "data": {"currency2": 50}},
                     {"id": 3, "data": {"energy": 4}},
                     {"id": 4, "data": {"modifiers": [{"id": 7, "count": 1}]}},
                     {"id": 4, "data": {"modifiers": [{"id": 8, "count": 1}]}},
                     {"id": 4, "data": {"modifiers": [{"id": 9, "count": 1}]}}]})"));
    EXPECT_EQ(Text(*item, "Title"), "Style");
    EXPECT_EQ(item->transform()->Find("FirstLine")->childCount(), 4);
    EXPECT_EQ(item->transform()->Find("SecondLine")->childCount(), 2);
    RunFor(0.05);
    EXPECT_EQ(Text(*item, "Timer"), "Left 00:00:10");
}

TEST_F(OfferItemsTest, BackgroundsTakeTheRecordsColoursOrKeepTheirOwn) {
    // The template's own top colour (dark enough for its white labels).
    const engine::Color top{0.3f, 0.16f, 0.52f, 1.0f};
    // Compares each channel with a tolerance of 0.01, as colours read from hex digits come in
    // steps of 1/255, about 0.004, and need not equal a float constant exactly.
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
               std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
    };
    // The timed offer fills empty colours with its defaults; a colour that does not parse leaves
    // the template's.
    auto empty = std::make_shared<ShopLibItem>(json::FromJson<ShopLibItem>(
        R"({"id": 1, "type": 10, "firstColor": "", "secondColor": "", "thirdColor": ""})"));
    auto* timed = Make<kestrune::ui::TempOfferShopItem>("TempOfferShopItem", empty);
    EXPECT_TRUE(near(ColorOf(*timed, "BgTop"), *OfferLook::ParseHtmlColor("#953fff")));
    EXPECT_TRUE(near(ColorOf(*timed, "BgMiddle"), *OfferLook::ParseHtmlColor("#e6aeff")));
    EXPECT_TRUE(near(ColorOf(*timed, "BgDown"), *OfferLook::ParseHtmlColor("#953fff")));
    // One unreadable colour must not affect the others: "#zz0000" leaves the top as the template
    // has it, while the hex green and the named red are still applied.
    auto* special = Make<kestrune::ui::OfferShopItem>(
        "OfferShopItem",
        Bank(R"({"id": 60, "type": 6, "firstColor": "#zz0000", "secondColor": "#00ff00", "thirdColor": "red"})"));
    EXPECT_TRUE(near(ColorOf(*special, "BgTop"), top));
    EXPECT_TRUE(near(ColorOf(*special, "BgMiddle"), engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(near(ColorOf(*special, "BgDown"), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(OfferItemsTest, TheTimedOfferHidesItselfOnceItsOfferEnds) {
    auto sync = std::make_shared<kestrune::SyncController>();
    auto player =
        std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(), sync);
    // The player's server and local data must be in place first, because the offers controller is
    // loaded from both.
    player->Load(std::make_shared<kestrune::ServerData>());
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    kestrune::ShopOffersController offers(player, std::make_shared<EveryoneTargeting>());
    offers.Load(player->ServerData(), player->LocalData());
    offers.TryUpdateOffer();
    // Stops the test if no offer became active, since the current shop item is used right below.
    ASSERT_TRUE(offers.IsActive());
    auto* item = CreateComponent<kestrune::ui::TempOfferShopItem>("TempOfferShopItem");
    // The item receives the address of a local controller, so offers has to exist for as long as
    // frames run with the item on show.
    item->Preload(nullptr, &offers, nullptr);
    item->Init(uiFactory, offers.CurrentShopLibItem());
    item->SetPrice(offers.CurrentShopLibItem()->price);
    EXPECT_EQ(Text(*item, "BuyBtn/Graphic/UiPrice/Count"), "10");
    RunFor(0.05);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(Text(*item, "Timer"), offers.GetTimeLeft());
    // Ends the offer. Nothing is called on the item afterwards; running a few frames must be
    // enough for it to deactivate itself.
    offers.Take(1, 10, static_cast<std::int32_t>(kBeforeMidnight));
    RunFor(0.05);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    offers.Dispose();
}

}  // namespace
}  // namespace uitest
