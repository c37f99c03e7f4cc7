/*
 * Checks the window that sells a card slot for coins: what it shows, and what its buttons do to
 * the balance. The fixture prices the slot at 30 of currency2, and each test picks a balance above
 * or below that before opening the window. The two callbacks given to ShowSlotBuy record the
 * outcome: starts counts purchases begun, while bought would collect the ids of finished ones.
 */
#include "../windows/SmallWindowsScene.h"

#include "content/library/LibrariesData.h"
#include "content/library/ShopLibItem.h"
#include "platform/json/FieldSerializer.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/framework/WindowsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

class SlotBuyWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        // Texts equal their own keys, so an expectation names the key that the window must look
        // up.
        locale.Load(kestrune::LibrariesData::Parse(R"({"locale": {
            "windows": {"slotBuy": {"title": "windows.slotBuy.title",
                                    "description": "windows.slotBuy.description",
                                    "okBtn": "windows.slotBuy.okBtn",
                                    "cancelBtn": "windows.slotBuy.cancelBtn"},
                        "notEnoughCoins": {"title": "windows.notEnoughCoins.title"},
                        "notEnoughDiamonds": {"shopBtn": "windows.notEnoughDiamonds.shopBtn"}},
            "screen": {"collection": {"item": {"empty": {
                "topText": "screen.collection.item.empty.topText",
                "bottomText": "screen.collection.item.empty.bottomText"}}}}}})"));
        slot = std::make_shared<kestrune::ShopLibItem>(json::FromJson<kestrune::ShopLibItem>(
            R"({"id": 40, "type": 3, "price": [{"id": 2, "data": {"currency2": 30}}]})"));
    }
    void SetCoins(int coins) {
        // The counts go into the server data first; SyncData then brings the money controller in
        // line with them, so it has to follow the write.
        player->ServerData().Money.Counts = {{"currency1", 0}, {"currency2", coins}};
        money->SyncData();
    }
    void Open() {
        // Both callbacks capture the fixture and write to its fields, so they may run only while
        // the test lives.
        manager->ShowSlotBuy(nullptr, nullptr, slot, [this](std::int32_t id) { bought.push_back(id); },
                             [this] { ++starts; });
        Settle();
    }

    std::shared_ptr<kestrune::ShopLibItem> slot;
    // Stays empty in these tests, as none of them delivers an answer to a purchase.
    std::vector<std::int32_t> bought;
    int starts = 0;
};

TEST_F(SlotBuyWindowTest, ItShowsTheSlotAndItsPrice) {
    SetCoins(50);
    Open();
    EXPECT_EQ(TextAt(Path("SlotBuy", "Title")), "windows.slotBuy.title");
    EXPECT_EQ(TextAt(Path("SlotBuy", "CancelBtn")), "windows.slotBuy.cancelBtn");
    EXPECT_EQ(TextAt(Path("SlotBuy", "Slot/TopText")), "screen.collection.item.empty.topText");
    // The 30 comes from the slot's price entry, not from the balance of 50.
    EXPECT_EQ(TextAt(Path("SlotBuy", "OkBtn/Graphic/UiPrice/Count")), "30");
}

TEST_F(SlotBuyWindowTest, AnAffordableSlotIsPaidAtOnceAndASecondTapDoesNothing) {
    SetCoins(50);
    Open();
    EXPECT_TRUE(Click(Path("SlotBuy", "OkBtn")));
    EXPECT_EQ(starts, 1);
    // The price leaves the balance on the tap itself, before any answer: 50 - 30 = 20.
    EXPECT_EQ(money->GetCount("currency2"), 20);
    // The second click still reaches the button, so it is the window that must ignore it; starts
    // and the balance show that it does.
    EXPECT_TRUE(Click(Path("SlotBuy", "OkBtn")));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(money->GetCount("currency2"), 20);
    // No answer yet: the window waits.
    Settle();
    EXPECT_NE(Shown("SlotBuy"), nullptr);
    EXPECT_TRUE(bought.empty());
}

TEST_F(SlotBuyWindowTest, TooFewCoinsOpenTheCoinsWindowWhoseShopButtonClosesTheSlotWindow) {
    SetCoins(10);
    Open();
    EXPECT_TRUE(Click(Path("SlotBuy", "OkBtn")));
    Settle();
    // With 10 coins against a price of 30 the purchase never starts, and the balance stays whole.
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(money->GetCount("currency2"), 10);
    // An assertion that ends the test, since the next click needs this window.
    ASSERT_NE(Shown("NotEnoughCoins"), nullptr);
    EXPECT_TRUE(Click(Path("NotEnoughCoins", "ShopBtn")));
    Settle();
    EXPECT_EQ(Shown("NotEnoughCoins"), nullptr);
    // The shop button closes the window beneath as well, and nothing counts as bought.
    EXPECT_EQ(Shown("SlotBuy"), nullptr);
    EXPECT_TRUE(bought.empty());
}

TEST_F(SlotBuyWindowTest, CancelAndCloseOnlyClose) {
    SetCoins(50);
    // The second round opens the window again on the same balance, so the first close must also
    // leave it fit to be reopened.
    for (const char* button : {"CancelBtn", "CloseBtn"}) {
        SCOPED_TRACE(button);
        Open();
        EXPECT_TRUE(Click(Path("SlotBuy", button)));
        Settle();
        EXPECT_EQ(Shown("SlotBuy"), nullptr);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(money->GetCount("currency2"), 50);
    }
}

}  // namespace
}  // namespace uitest
