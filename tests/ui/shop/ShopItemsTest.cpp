/*
 * Checks single shop items without the shop page around them. A case parses a record from JSON,
 * Make builds the template's component and hands it the record through Init, and the case then
 * calls setters or taps buttons and reads child objects back by path. Locale, modifiers and clock
 * are set in SetUp, before an item is built. The clock stands still unless a case advances it,
 * which makes the countdown texts exact. Items are looked up by their template's name, so loops
 * rename a finished item before making the next.
 */
#include "../ShippedUi.h"

#include "content/library/BankLibItem.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/shop/AdsShopItem.h"
#include "ui/shop/BestChoiceItem.h"
#include "ui/shop/ChestShopItem.h"
#include "ui/shop/CoinsShopItem.h"
#include "ui/shop/DiamondsShopItem.h"
#include "ui/shop/EnergyShopItem.h"
#include "ui/shop/ModifierShopItem.h"
#include "ui/shop/ShopBaseItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::BankLibItem;
using kestrune::ShopLibItem;
using kestrune::ui::ShopBaseItem;

// 2026-12-29 23:59:00 UTC.
constexpr std::int64_t kLateEvening = 1798588740;

class ShopItemsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // One minute before the end of the UTC day: 59 seconds are left until 23:59:59, the figure
        // the countdown cases start from.
        serverClock = std::make_shared<engine::FixedSystemClock>(
            engine::FixedSystemClock::TimePoint{std::chrono::seconds{kLateEvening}});
        engine::SystemClock::SetSource(serverClock);
        locale.Load(kestrune::LibrariesData::Parse(R"({"locale": {"screen": {"shop": {
            "free": "screen.shop.free", "collected": "screen.shop.collected"}}}})"));
        // Rarity 3 has a background of its own, while 9 lies outside the known range and exercises
        // the fallback.
        modifiers.Load(kestrune::LibrariesData::Parse(R"({"modifier": [
            {"id": 7, "title": "Fang", "rarity": 3, "bundle": 3},
            {"id": 8, "title": "Odd", "rarity": 9, "bundle": 3}]})"));
    }

    static std::shared_ptr<ShopLibItem> Shop(const std::string& json) {
        return std::make_shared<ShopLibItem>(json::FromJson<ShopLibItem>(json));
    }
    static std::shared_ptr<BankLibItem> Bank(const std::string& json) {
        return std::make_shared<BankLibItem>(json::FromJson<BankLibItem>(json));
    }
    // The new item stands under the canvas with the template's name, which is the path Text relies
    // on. T may be a base such as PackShopItem; the template then decides which kind of pack it
    // is.
    template <class T>
    T* Make(const std::string& templateName, std::shared_ptr<const ShopBaseItem::Record> data) {
        T* item = CreateComponent<T>(templateName);
        item->Init(uiFactory, std::move(data));
        return item;
    }
    // Reads the child's own flag, not that of its parents. A missing child also counts as
    // inactive, so false alone does not prove that the child exists.
    static bool Active(const ShopBaseItem& item, const std::string& path) {
        const engine::Transform* found = item.transform()->Find(path);
        return found != nullptr && found->gameObject()->activeSelf();
    }
    // The path must lead to an object with an Image; an image without a sprite gives an empty
    // name.
    static std::string SpriteOf(const ShopBaseItem& item, const std::string& path) {
        const auto* image =
            item.transform()->Find(path)->gameObject()->GetComponent<engine::Image>();
        return image->sprite() != nullptr ? image->sprite()->name() : "";
    }
    // Looks the item up by name from the canvas rather than from the item itself, so two items
    // with one name would be confused.
    std::string Text(const ShopBaseItem& item, const std::string& path) {
        return TextAt("Canvas/" + item.gameObject()->name() + "/" + path);
    }

    std::shared_ptr<engine::FixedSystemClock> serverClock;
    kestrune::LocaleLibrary locale;
    kestrune::ModifierLibrary modifiers;
};

TEST_F(ShopItemsTest, PacksTakeTheirShineAndPictureFromTheirPlace) {
    struct Case {
        const char* templateName;
        int index;
        const char* shine;
        const char* icon;
    };
    // Coins and energy: small, medium, then big; diamonds: three small, two medium, then big.
    // The picture stops at the last sprite.
    for (const Case& c : {Case{"CoinsShopItem", 0, "SmallShine", "currency2_72x72"},
                          Case{"CoinsShopItem", 1, "MediumShine", "chest_coin"},
                          Case{"CoinsShopItem", 2, "BigShine", "chest_gold"},
                          Case{"CoinsShopItem", 7, "BigShine", "chest_gold"},
                          Case{"EnergyShopItem", 1, "MediumShine", "energy_92x92"},
                          Case{"EnergyShopItem", 4, "BigShine", "energy_92x92"},
                          Case{"DiamondsShopItem", 0, "SmallShine", "currency1_72x72"},
                          Case{"DiamondsShopItem", 2, "SmallShine", "chest_gold"},
                          Case{"DiamondsShopItem", 3, "MediumShine", "chest_gold"},
                          Case{"DiamondsShopItem", 4, "MediumShine", "chest_gold"},
                          Case{"DiamondsShopItem", 5, "BigShine", "chest_gold"}}) {
        SCOPED_TRACE(std::string(c.templateName) + " " + std::to_string(c.index));
        const std::string name = c.templateName;
        kestrune::ui::PackShopItem* item = nullptr;
        if (name == "DiamondsShopItem") {
            item = Make<kestrune::ui::DiamondsShopItem>(
                name, Bank(R"({"id": 1, "drop": [{"id": 1, "data": {"currency1": 80}}]})"));
        } else {
            // One record serves both templates: it grants 300 coins and 40 energy, so the count
            // shown tells which of the two the template picked.
            item = Make<kestrune::ui::PackShopItem>(
                name, Shop(R"({"id": 2, "price": [{"id": 1, "data": {"currency1": 5}}],
                              "drop": [{"id": 2, "data": {"currency2": 300, "energy": 40}}]})"));
        }
        // No shine may be on before the place is known; otherwise the loop after SetIndex could
        // pass on the template's own state.
        for (const char* shine : {"SmallShine", "MediumShine", "BigShine"}) {
            EXPECT_FALSE(Active(*item, shine)) << shine;
        }
        item->SetIndex(c.index);
        for (const char* shine : {"SmallShine", "MediumShine", "BigShine"}) {
            // The comparison works both ways: the expected shine must be on and the other two off.
            // For diamonds at place 3, MediumShine is true on both sides and the other two are
            // false on both.
            EXPECT_EQ(Active(*item, shine), std::string(shine) == c.shine) << shine;
        }
        EXPECT_EQ(SpriteOf(*item, "Icon"), c.icon);
        const char* count = name == "DiamondsShopItem" ? "80"
                            : name == "CoinsShopItem"  ? "300"
                                                       : "40";
        EXPECT_EQ(Text(*item, "Count"), count);
        // Frees the name, so that the next round's paths reach the new item and not this one.
        item->gameObject()->SetName("Done");
        item->gameObject()->SetActive(false);
    }
}

TEST_F(ShopItemsTest, ABuyTapPlaysTheBusyIndicatorAndReportsTheRecordUntilUnlocked) {
    auto record = Shop(R"({"id": 42, "price": [{"id": 2, "data": {"currency2": 5}}],
                           "drop": [{"id": 2, "data": {"currency2": 300}}]})");
    auto* item = Make<kestrune::ui::CoinsShopItem>("CoinsShopItem", record);
    std::vector<int> clicks;
    std::vector<int> iconTaps;
    item->AddListener([&](const ShopBaseItem::Record& data) { clicks.push_back(data.id); });
    auto subscription = item->IconButtonClick.Subscribe(
        [&](const ShopBaseItem::Record& data) { iconTaps.push_back(data.id); });
    RunFor(0.1);
    const std::string root = "Canvas/CoinsShopItem/";
    EXPECT_TRUE(Click(root + "BuyBtn"));
    EXPECT_EQ(clicks, std::vector<int>{42});
    // The tap itself starts the indicator; nothing has called Lock yet. The icon button still
    // answers while it plays.
    EXPECT_TRUE(item->IsTrobberPlay());
    EXPECT_TRUE(Active(*item, "BuyBtn/Trobber"));
    EXPECT_TRUE(Click(root + "IconBtn"));
    EXPECT_EQ(iconTaps, std::vector<int>{42});

    // Click returns true because the tap lands on the button, yet the listener is not told, so the
    // count stays at 1.
    item->Lock();
    EXPECT_TRUE(Click(root + "BuyBtn"));
    EXPECT_EQ(clicks.size(), 1u);
    // Unlock both stops the indicator and lets taps through again: the next one brings the count
    // to 2.
    item->Unlock();
    EXPECT_FALSE(item->IsTrobberPlay());
    EXPECT_FALSE(Active(*item, "BuyBtn/Trobber"));
    EXPECT_TRUE(Click(root + "BuyBtn"));
    EXPECT_EQ(clicks.size(), 2u);

    item->RemoveListener();
    EXPECT_TRUE(Click(root + "BuyBtn"));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ShopItemsTest, AnItemOffScreenStopsItsEffectsAndItsFrameWork) {
    auto* item = Make<kestrune::ui::AdsShopItem>(
        "AdsShopItem",
        Shop(R"({"id": 5, "type": 7, "drop": [{"id": 2, "data": {"currency2": 10}}]})"));
    item->SetFree();
    item->SetCollected(true);
    // Visibility, particles and the timer text are brought up to date as frames run, so some must
    // pass before they are read.
    RunFor(0.1);
    EXPECT_TRUE(item->IsVisible);
    EXPECT_TRUE(Active(*item, "Particles"));
    EXPECT_EQ(Text(*item, "Collected/Timer"), "59");

    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    // Far outside the screen the item skips its update: the clock moves on by 30 seconds while the
    // text keeps its 59.
    rect->SetAnchoredPosition({5000.0f, 0.0f});
    serverClock->Advance(std::chrono::seconds{30});
    RunFor(0.1);
    EXPECT_FALSE(item->IsVisible);
    EXPECT_FALSE(Active(*item, "Particles"));
    EXPECT_EQ(Text(*item, "Collected/Timer"), "59");

    rect->SetAnchoredPosition({0.0f, 0.0f});
    // One frame is enough to resume, and the timer is taken from the clock anew: 59 - 30 = 29.
    RunFrames(1);
    EXPECT_TRUE(item->IsVisible);
    EXPECT_TRUE(Active(*item, "Particles"));
    EXPECT_EQ(Text(*item, "Collected/Timer"), "29");
}

TEST_F(ShopItemsTest, ACollectedGiftCountsDownToTheLastSecondOfTheUtcDay) {
    auto* item = Make<kestrune::ui::AdsShopItem>(
        "AdsShopItem",
        Shop(R"({"id": 5, "type": 7, "drop": [{"id": 2, "data": {"currency2": 10}}]})"));
    item->SetFree();
    EXPECT_TRUE(Active(*item, "TextBtn"));
    EXPECT_EQ(Text(*item, "TextBtn"), "screen.shop.free");
    item->SetCollected(true);
    EXPECT_FALSE(Active(*item, "TextBtn"));
    EXPECT_FALSE(Active(*item, "NewLabel"));
    EXPECT_EQ(Text(*item, "Collected/Text"), "screen.shop.collected");
    // The clock goes from 23:59:00 to 23:59:58, one second short of the day's last.
    serverClock->Advance(std::chrono::seconds{58});
    RunFor(0.05);
    EXPECT_EQ(Text(*item, "Collected/Timer"), "1");
    // Past 23:59:59 nothing positive is left to show until the shop loads again.
    serverClock->Advance(std::chrono::seconds{2});
    RunFor(0.05);
    EXPECT_EQ(Text(*item, "Collected/Timer"), "");
    item->SetCollected(false);
    EXPECT_FALSE(Active(*item, "Collected"));
    EXPECT_TRUE(Active(*item, "NewLabel"));
}

TEST_F(ShopItemsTest, AGiftShowsItsCoinsItsModifierOrItsChest) {
    struct Case {
        const char* name;
        const char* drop;
        const char* shown;  // Currency, Modifier or Chest
        const char* text;   // the count or the modifier's name
    };
    // The groups have a rank: coins win over modifiers, a modifier shows when there are no coins,
    // and a drop with neither falls back to the chest.
    for (const Case& c :
         {Case{"empty", "[]", "Chest", ""},
          Case{"coins and modifiers",
               R"([{"id": 2, "data": {"currency2": 25, "modifiers": [{"id": 7, "count": 1}]}}])",
               "Currency", "25"},
          Case{"modifier", R"([{"id": 4, "data": {"modifiers": [{"id": 7, "count": 1}]}}])",
               "Modifier", "Fang"}}) {
        SCOPED_TRACE(c.name);
        // Init alone chooses the group: no setter is called and no frame runs before the checks.
        auto* item = Make<kestrune::ui::AdsShopItem>(
            "AdsShopItem",
            Shop(std::string(R"({"id": 5, "type": 7, "title": "Gift", "drop": )") + c.drop + "}"));
        for (const char* group : {"Currency", "Modifier", "Chest"}) {
            EXPECT_EQ(Active(*item, group), std::string(group) == c.shown) << group;
        }
        // The look button goes with the chest; the currency and modifier groups come without it.
        EXPECT_EQ(Active(*item, "LookBtn"), std::string(c.shown) == "Chest");
        if (std::string(c.shown) == "Currency") {
            EXPECT_EQ(Text(*item, "Currency/Count"), c.text);
        }
        if (std::string(c.shown) == "Modifier") {
            EXPECT_EQ(Text(*item, "Modifier/Name"), c.text);
        }
        item->gameObject()->SetName("Done");
        item->gameObject()->SetActive(false);
    }
}

TEST_F(ShopItemsTest, AChestTakesItsArtAndPriceButton) {
    struct Case {
        int artName;
        const char* sprite;
        const char* shine;  // null: none
    };
    // Any other art keeps the template's picture and shows no shine.
    for (const Case& c :
         {Case{1, "chest_brown", "SmallShine"}, Case{2, "chest_silver", "MediumShine"},
          Case{3, "chest_gold", "BigShine"}, Case{4, "chest_lid_closed", nullptr},
          Case{0, "chest_lid_closed", nullptr}}) {
        SCOPED_TRACE(c.artName);
        // The record's artName stays 2 in each round, so the picture is seen to follow the
        // argument of SetChest and not the record: the round with 3 shows chest_gold, not
        // chest_silver.
        auto* item = Make<kestrune::ui::ChestShopItem>("ChestShopItem",
                                                       Shop(R"({"id": 3, "type": 1, "artName": 2,
                                      "price": [{"id": 1, "data": {"currency1": 9}}]})"));
        // Neither button shows until a price is set, although the record already has one.
        EXPECT_FALSE(Active(*item, "PriceBtn"));
        EXPECT_FALSE(Active(*item, "TextBtn"));
        item->SetChest(c.artName);
        EXPECT_EQ(SpriteOf(*item, "Chest"), c.sprite);
        for (const char* shine : {"SmallShine", "MediumShine", "BigShine"}) {
            EXPECT_EQ(Active(*item, shine), c.shine != nullptr && std::string(shine) == c.shine)
                << shine;
        }
        item->gameObject()->SetName("Done");
        item->gameObject()->SetActive(false);
    }
    auto* priced = Make<kestrune::ui::ChestShopItem>(
        "ChestShopItem",
        Shop(R"({"id": 3, "type": 1, "price": [{"id": 1, "data": {"currency1": 9}}]})"));
    // Data is typed as the base record, so the price is reached through a cast; the reference form
    // throws std::bad_cast if the record is of another kind.
    priced->SetPrice(dynamic_cast<const ShopLibItem&>(*priced->Data).price);
    EXPECT_TRUE(Active(*priced, "PriceBtn"));
    // Looked up directly, since Active gives false both for an idle indicator and for a missing
    // one.
    EXPECT_NE(priced->transform()->Find("PriceBtn/Trobber"), nullptr);
    EXPECT_EQ(Text(*priced, "PriceBtn/Graphic/UiPrice/Count"), "9");
    priced->SetPriceText("$1.99");
    EXPECT_TRUE(Active(*priced, "TextBtn"));
    EXPECT_NE(priced->transform()->Find("TextBtn/Trobber"), nullptr);
    EXPECT_EQ(Text(*priced, "TextBtn"), "$1.99");
}

// The best choice is a shop record: no mystery card, but its title and its price on the button.
TEST_F(ShopItemsTest, ABestChoiceShowsTheTitleAndPriceOfItsShopRecord) {
    auto* item = Make<kestrune::ui::BestChoiceItem>(
        "BestChoiceItem", Shop(R"({"id": 9, "type": 6, "title": "Best choice",
                                   "price": [{"id": 1, "data": {"currency1": 120}}]})"));
    EXPECT_EQ(Text(*item, "Title"), "Best choice");
    EXPECT_EQ(Text(*item, "BuyBtn/Graphic/UiPrice/Count"), "120");
    EXPECT_FALSE(Active(*item, "Mystic"));
}

TEST_F(ShopItemsTest, AModifierShowsItsNameAndTheBackgroundOfItsRarity) {
    struct Case {
        int modifier;
        const char* name;
        const char* background;
    };
    // A rarity outside 1 to 5 keeps the template's background.
    for (const Case& c :
         {Case{7, "Fang", "modifier_epic_back"}, Case{8, "Odd", "modifier_common_back"}}) {
        SCOPED_TRACE(c.name);
        // Modifier 7 has rarity 3 and gets the epic background; modifier 8 has rarity 9 and keeps
        // the template's common one.
        auto* item = Make<kestrune::ui::ModifierShopItem>(
            "ModifierShopItem",
            Shop(R"({"id": 9, "type": 5, "price": [{"id": 2, "data": {"currency2": 40}}],
                     "drop": [{"id": 4, "data": {"modifiers": [{"id": )" +
                 std::to_string(c.modifier) + R"(, "count": 1}]}}]})"));
        EXPECT_EQ(Text(*item, "Name"), c.name);
        EXPECT_EQ(SpriteOf(*item, "Bg"), c.background);
        // The price comes from the shop record and not from the modifier, so both rounds show 40.
        EXPECT_EQ(Text(*item, "BuyBtn/Graphic/UiPrice/Count"), "40");
        item->gameObject()->SetName("Done");
        item->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace uitest
