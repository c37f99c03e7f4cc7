/*
 * Checks the dungeon card slot and the element badge, both built from their templates. The fixture
 * creates the slot and gives it a tap callback but loads no card, so tests start from the empty
 * state and call LoadData themselves. The slot works on the fixture's own card: the dead and
 * waiting flags are written into it, and the tests read them back there as well as from the child
 * objects.
 */
#include "ui/dungeons/CardItem.h"

#include "ui/ShippedUi.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/dungeons/UiElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CardItem;
using kestrune::ui::UiElement;

class CardItemTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        object = Create("CardItem");
        item = object->GetComponent<CardItem>();
        card.Character.Id = "c-1";
        card.Hp = 30;
        item->Init([this](CardItem& tapped) { taps.push_back(&tapped); });
    }

    bool Active(const std::string& path) {
        return object->transform()->Find(path)->gameObject()->activeSelf();
    }
    std::string Text(const std::string& path) {
        return testsupport::ReadText(*object->transform()->Find(path)->gameObject());
    }

    engine::GameObject* object = nullptr;
    CardItem* item = nullptr;
    // The slot keeps the address of this object, as the check of Data() against &card shows, so it
    // has to live as long as the slot uses it.
    CardItem::DeckCharacter card;
    std::vector<CardItem*> taps;
};

TEST_F(CardItemTest, StartsEmptyAndLocked) {
    EXPECT_TRUE(Active("Empty"));
    EXPECT_FALSE(Active("Loaded"));
    EXPECT_TRUE(item->Button()->IsLocked());
    EXPECT_EQ(item->Data(), nullptr);
    EXPECT_FALSE(item->IsDead());
}

TEST_F(CardItemTest, ShowsTheCardAndReportsTaps) {
    item->LoadData(card);
    item->LoadElement(3, 12);
    item->UpdateHp(30, 30);
    EXPECT_TRUE(Active("Loaded"));
    EXPECT_FALSE(Active("Empty"));
    EXPECT_TRUE(Active("Loaded/Element"));
    EXPECT_EQ(Text("Loaded/Element/Value"), "12");
    EXPECT_EQ(Text("Loaded/Hp/Label"), "30/30");
    EXPECT_EQ(item->Data(), &card);
    ASSERT_FALSE(item->Button()->IsLocked());
    RunFrames(2);
    ASSERT_TRUE(Click("Canvas/CardItem/Btn"));
    RunFrames(2);
    EXPECT_EQ(taps, std::vector<CardItem*>{item});
}

TEST_F(CardItemTest, HpAtZeroMakesTheCardDeadUntilItIsRestored) {
    item->LoadData(card);
    item->UpdateHp(0, 30);
    EXPECT_TRUE(card.IsDead);
    EXPECT_TRUE(item->IsDead());
    EXPECT_TRUE(Active("Loaded/Dead"));
    // No separate revive call is needed: the dead flag follows the health given, in both
    // directions.
    item->UpdateHp(30, 30);
    EXPECT_FALSE(card.IsDead);
    EXPECT_FALSE(Active("Loaded/Dead"));
}

TEST_F(CardItemTest, WaitingLocksTheSlotAndSkipsDeadCards) {
    item->UpdateWaitState(true);
    EXPECT_FALSE(Active("Loaded/Wait")) << "an empty slot";

    item->LoadData(card);
    item->UpdateHp(0, 30);
    // A dead card is skipped entirely: neither the waiting flag nor the button lock changes.
    item->UpdateWaitState(true);
    EXPECT_FALSE(card.IsWaiting) << "a dead card does not wait";
    EXPECT_FALSE(item->Button()->IsLocked());

    item->UpdateHp(10, 30);
    item->UpdateWaitState(true);
    EXPECT_TRUE(item->IsWait());
    EXPECT_TRUE(Active("Loaded/Wait"));
    EXPECT_TRUE(item->Button()->IsLocked());
    item->UpdateWaitState(false);
    EXPECT_FALSE(card.IsWaiting);
    EXPECT_FALSE(Active("Loaded/Wait"));
    EXPECT_TRUE(item->Button()->IsLocked()) << "the screen unlocks afterwards";
}

TEST_F(CardItemTest, DamageShakesAfterTheDelayEvenWhenTheGameIsPaused) {
    SetStep(CardItem::FrameSeconds);
    // Scaled time stands still, so only an animation on unscaled time can move. With the 0.1 s
    // delay the first look, at 0.05 s, is before the shake and the second, at 0.15 s, inside it.
    engine::Time::SetTimeScale(0.0f);
    item->PlayDamage(0.1f);
    RunFor(0.05);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f) << "still waiting";
    RunFor(0.1);
    EXPECT_LT(object->transform()->localScale().x, 1.0f) << "shrinking on real time";
    // A second hit while the first shakes: both run, nothing is cancelled.
    item->PlayDamage(0.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 0.0f) << "each step sets depth 0";
    // The time scale is static and would stay 0 for later tests in the same process.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CardItemTest, ClearForgetsTheCardAndTheTaps) {
    item->LoadData(card);
    // Locked first, so that the unlocked button afterwards is shown to be Clear's doing. The click
    // then succeeds but logs nothing, as Clear drops the callback given to Init.
    item->LockBtn();
    item->Clear();
    EXPECT_EQ(item->Data(), nullptr);
    EXPECT_FALSE(item->Button()->IsLocked());
    RunFrames(2);
    ASSERT_TRUE(Click("Canvas/CardItem/Btn"));
    RunFrames(2);
    EXPECT_TRUE(taps.empty());
}

using UiElementTest = ShippedUiTest;

TEST_F(UiElementTest, ShowsTheNumberAndTheIconOfKnownElements) {
    auto* element = CreateComponent<UiElement>("UiElement");
    auto* icon = element->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    element->Load(2, 40);
    EXPECT_EQ(testsupport::ReadText(*element->gameObject()), "40");
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name(), "icon_ghost_256x256");
    // Element 5 has no icon of its own: the number changes to 12 while the earlier sprite stays.
    // Element 4 then shows that the icon can still change afterwards.
    element->Load(5, 12);
    EXPECT_EQ(testsupport::ReadText(*element->gameObject()), "12");
    EXPECT_EQ(icon->sprite()->name(), "icon_ghost_256x256") << "an unknown element keeps it";
    element->Load(4, 7);
    EXPECT_EQ(icon->sprite()->name(), "icon_bow_256x256");
}

}  // namespace
}  // namespace uitest
