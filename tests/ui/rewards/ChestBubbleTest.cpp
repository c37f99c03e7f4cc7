/*
 * Loads drops into a chest bubble and checks how the items are laid out, when the bubble opens and
 * closes, and to which side its contents unfold. Each test gets a new bubble from SetUp, fills it
 * with one of the Load overloads or LoadModifiers, then drives it with Show, simulated pointer
 * input and RunFrames. The overload matters: the one taking two lists and the one taking an
 * optional list arrange and filter items differently. The delay before the bubble closes by itself
 * is set to 3 in the control library that SetUp loads.
 */
#include "ui/ShippedUi.h"

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/rewards/ChestBubbleItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::DropData;
using kestrune::ui::ChestBubble;

// `count` card experience entries: one item each.
std::vector<DropData> CardXp(int count) {
    // For a count of 2 the list becomes {"cardId": "c0", "count": 1},{"cardId": "c1", "count": 1}.
    // The ids differ so that entries cannot be merged into one item, and the comma goes before
    // each entry but the first. All entries sit in a single drop record, so the returned vector
    // has one element whatever the count is.
    std::string entries;
    for (int i = 0; i < count; ++i) {
        entries += (i > 0 ? "," : "") + std::string(R"({"cardId": "c)") + std::to_string(i) +
                   R"(", "count": 1})";
    }
    return {json::FromJson<DropData>(R"({"id": 11, "data": {"cardXp": [)" + entries + "]}}")};
}

class ChestBubbleTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // The control data is loaded before the bubble is created, and the library is a fixture
        // member so that it lives through the whole test.
        control.Load(
            kestrune::LibrariesData::Parse(R"({"control": {"client": {"bubbleDelay": 3}}})"));
        root = Create("ChestBubble");
        bubble = root->GetComponent<ChestBubble>();
    }
    // Items per column container, in column order.
    std::vector<int> ColumnCounts() const {
        std::vector<int> counts;
        for (int i = 0; i < 5; ++i) {
            counts.push_back(root->transform()
                                 ->Find("Content/Container" + std::to_string(i) + "/Column")
                                 ->childCount());
        }
        return counts;
    }
    // Items that were put directly into a container, beside its column. Read together with
    // ColumnCounts this tells the two layouts apart: a layout that uses the columns gives zeros
    // here, and the other way round.
    std::vector<int> ContainerItems() const {
        std::vector<int> counts;
        for (int i = 0; i < 5; ++i) {
            // The column itself is one child of its container.
            counts.push_back(
                root->transform()->Find("Content/Container" + std::to_string(i))->childCount() - 1);
        }
        return counts;
    }
    // A complete tap: down and up are injected together and two frames follow so that the bubble
    // can react. Those two frames count towards any timing a test checks afterwards.
    void Release() {
        engine::Input::InjectPointerDown({5.0f, 5.0f});
        engine::Input::InjectPointerUp({5.0f, 5.0f});
        RunFrames(2);
    }

    kestrune::ControlLibrary control;
    engine::GameObject* root = nullptr;
    ChestBubble* bubble = nullptr;
};

// Up to nine items from the two-list overload go into columns of three, so 4 gives 3 and 1. With
// ten the columns stay empty and the containers take four each: 4, 4, 2. The optional overload
// puts two in a column, so its nine items need all five: 2, 2, 2, 2, 1.
TEST_F(ChestBubbleTest, ItemsFillTheColumnsByHowManyThereAre) {
    struct Case {
        int items;
        bool guaranteedOnly;  // the array overload: two per column
        std::vector<int> columns;
        std::vector<int> containers;
    };
    for (const Case& c : std::vector<Case>{{3, false, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                                           {4, false, {3, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
                                           {9, false, {3, 3, 3, 0, 0}, {0, 0, 0, 0, 0}},
                                           {9, true, {2, 2, 2, 2, 1}, {0, 0, 0, 0, 0}},
                                           {10, false, {0, 0, 0, 0, 0}, {4, 4, 2, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.items) + (c.guaranteedOnly ? " two per column" : ""));
        // Every case starts with a new bubble, so no items of the previous case are counted. The
        // frame lets the destruction take effect before the next one is created.
        engine::Object::Destroy(root);
        RunFrames(1);
        root = Create("ChestBubble");
        bubble = root->GetComponent<ChestBubble>();
        if (c.guaranteedOnly) {
            // The explicit optional selects the overload. Both calls get the same drops, so a
            // difference in layout comes from the overload alone.
            bubble->Load(std::optional<std::vector<DropData>>(CardXp(c.items)), uiFactory);
        } else {
            bubble->Load(CardXp(c.items), std::vector<kestrune::Drop>{}, uiFactory);
        }
        EXPECT_EQ(bubble->Items().size(), static_cast<std::size_t>(c.items));
        EXPECT_EQ(ColumnCounts(), c.columns);
        EXPECT_EQ(ContainerItems(), c.containers);
    }
}

// The same single slot record goes through both overloads on one bubble. The second Load has to
// fill it although the first left it empty.
TEST_F(ChestBubbleTest, ASlotAloneCountsAsNothingButTheArrayOverloadShowsIt) {
    const std::vector<DropData> slot = {
        json::FromJson<DropData>(R"({"id": 9, "data": {"slot": 1}})")};
    bubble->Load(slot, std::vector<kestrune::Drop>{}, uiFactory);
    EXPECT_TRUE(bubble->Items().empty());
    bubble->Load(std::optional<std::vector<DropData>>(slot), uiFactory);
    EXPECT_EQ(bubble->Items().size(), 1u);
}

TEST_F(ChestBubbleTest, ShowsAfterItsAnimationAndClosesOnTheFirstReleaseAfterIt) {
    bubble->Load(CardXp(2), std::vector<kestrune::Drop>{}, uiFactory);
    bubble->Show();
    EXPECT_TRUE(root->activeSelf());
    // Items start fully transparent and reach an alpha of 1 by the end of the show animation.
    EXPECT_FLOAT_EQ(bubble->Items()[0]->Alpha(), 0.0f);
    Release();  // during the show animation: stays open
    // With the two frames inside Release, 17 frames have passed since Show, or 0.289 s at 0.017 s
    // a frame. The early tap must neither close the bubble now nor be remembered and close it
    // later.
    RunFrames(15);
    ASSERT_TRUE(bubble->IsShowDone());
    EXPECT_FLOAT_EQ(bubble->Items()[0]->Alpha(), 1.0f);
    EXPECT_TRUE(root->activeSelf());
    Release();
    RunFrames(13);
    EXPECT_FALSE(root->activeSelf());
    // Hiding also resets the flag, so that after another Show a tap during the animation is
    // ignored again.
    EXPECT_FALSE(bubble->IsShowDone());
}

// Show acts as a toggle: on an open bubble it starts the hide animation, and on the closed one it
// opens again with the items already loaded.
TEST_F(ChestBubbleTest, ASecondShowClosesAndTheDelayClosesByItself) {
    bubble->Load(CardXp(1), std::vector<kestrune::Drop>{}, uiFactory);
    bubble->Show();
    RunFrames(20);
    bubble->Show();
    RunFrames(13);
    EXPECT_FALSE(root->activeSelf());

    bubble->Show();
    // 170 frames are 2.89 s and the bubble is still open; the 20 below bring it to 3.23 s, past
    // the delay of 3 s.
    RunFrames(170);  // bubbleDelay 3 s of real time
    EXPECT_TRUE(root->activeSelf());
    RunFrames(20);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(ChestBubbleTest, LoadingWithListsClosesAnOpenBubbleAtOnce) {
    bubble->Load(CardXp(1), std::vector<kestrune::Drop>{}, uiFactory);
    bubble->Show();
    RunFrames(20);
    // No frame runs between this Load and the check, so the bubble has to be inactive at once,
    // without a hide animation.
    bubble->Load(CardXp(2), std::vector<kestrune::Drop>{}, uiFactory);
    EXPECT_FALSE(root->activeSelf());
    // 200 frames are 3.4 s, longer than the 3 s delay, so a timer left over from the first Show
    // would have fired by now.
    RunFrames(200);
    EXPECT_FALSE(root->activeSelf());  // no auto-hide or tap listener outlived it
}

// Tier 1 can give up to 2 and contributes its modifiers 7 and 8. Tier 2 has a maximum of 0, so
// modifier 9 is left out and two items remain instead of three.
TEST_F(ChestBubbleTest, TheModifierPreviewListsTheModifiersOfTheTiersThatGiveSomething) {
    kestrune::ModifierLibrary modifiers;
    kestrune::ModifierTierLibrary tiers;
    auto document = kestrune::LibrariesData::Parse(R"({
        "modifier": [{"id": 7, "title": "Horns", "rarity": 3, "bundle": 3},
                     {"id": 8, "title": "Halo", "bundle": 3}, {"id": 9, "title": "Tail", "bundle": 3}],
        "modifierTier": [{"id": 1, "modifiers": [{"modifier": 7}, {"modifier": 8}]},
                         {"id": 2, "modifiers": [{"modifier": 9}]}]})");
    modifiers.Load(document);
    tiers.Load(document);
    bubble->LoadModifiers({json::FromJson<DropData>(R"({"id": 14, "data": {"modifierTiers": [
                              {"id": 1, "min": 1, "max": 2}, {"id": 2, "min": 0, "max": 0}]}})")},
                          uiFactory);
    EXPECT_EQ(bubble->Items().size(), 2u);
    EXPECT_EQ(ColumnCounts(), (std::vector<int>{2, 0, 0, 0, 0}));
}

// The pivot decides which way the contents grow. Left of the middle, pivot x 0 with an offset of
// -60 puts their left edge 60 units left of the bubble, and they extend to the right. At 200 this
// is mirrored, and in the middle they are centred. Pivot y 0 and the height of 60 are the same for
// all three cases.
TEST_F(ChestBubbleTest, ContentsOpenTowardsTheMiddleOfTheScreen) {
    auto* rect = root->GetComponent<engine::RectTransform>();
    auto* content =
        root->transform()->Find("Content")->gameObject()->GetComponent<engine::RectTransform>();
    struct Case {
        float x;  // from the middle of the screen
        engine::Vector2 pivot;
        float anchoredX;
    };
    for (const Case& c : std::vector<Case>{{-200.0f, {0.0f, 0.0f}, -60.0f},
                                           {200.0f, {1.0f, 0.0f}, 60.0f},
                                           {0.0f, {0.5f, 0.0f}, 0.0f}}) {
        SCOPED_TRACE(c.x);
        rect->SetAnchoredPosition({c.x, 0.0f});
        // SetPosition reads where the bubble is now, so it has to follow the move. The cases share
        // one bubble, which also checks that a new call overwrites the pivot and offset of the
        // previous one.
        bubble->SetPosition();
        EXPECT_FLOAT_EQ(content->pivot().x, c.pivot.x);
        EXPECT_FLOAT_EQ(content->pivot().y, c.pivot.y);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.anchoredX);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60.0f);
    }
}

}  // namespace
}  // namespace uitest
