/*
 * Tests the evolve animation step by step: modifier icons fly to the card, the picture grows more
 * pixelated with each landing, the card flies out, and a tap lets the content slide back. Slots
 * are tested alone first, then the animation runs inside a real progress window. Callbacks given
 * to Init append to a log, so their order and timing can be compared. Times in the tests count
 * from the frame on which the picture has arrived, as Start waits for it.
 */
#include "MutationFixture.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "ui/collection/AnimationEvolve.h"
#include "ui/collection/mutation/SlotItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::AnimationEvolve;
using kestrune::ui::mutation::SlotItem;
using V3 = engine::Vector3;

void ExpectNear(const V3& actual, const V3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The points are a quadratic Bezier curve taken at steps of 0.2, with the control point at (4,
// -4). At t = 0.2, x = 0.32 · 4 + 0.04 · 10 = 1.68 and y = 0.32 · -4 = -1.28. The true flag
// mirrors the bend to the other side.
TEST(AnimationEvolvePathTest, PathBendsToTheRightOfTheFlightAndKeepsTheStartsDepth) {
    const AnimationEvolve::Path path =
        AnimationEvolve::GetPath(V3{0, 0, 0}, V3{10, 0, 0}, false, 0.4f);
    const std::vector<V3> expected = {{0, 0, 0},          {1.68f, -1.28f, 0}, {3.52f, -1.92f, 0},
                                      {5.52f, -1.92f, 0}, {7.68f, -1.28f, 0}, {10, 0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(path[i], expected[i]);

    const AnimationEvolve::Path mirrored =
        AnimationEvolve::GetPath(V3{0, 0, 0}, V3{10, 0, 0}, true, 0.4f);
    ExpectNear(mirrored[2], {3.52f, 1.92f, 0});

    const AnimationEvolve::Path deep =
        AnimationEvolve::GetPath(V3{0, 0, 3}, V3{10, 0, -5}, false, 0.4f);
    // The inner points stay at the start's depth of 3; the end's depth appears just at the last
    // point.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(deep[i].z, 3.0f);
    EXPECT_FLOAT_EQ(deep[5].z, -5.0f);
}

TEST_F(MutationTest, ProgressSlotShowsTheModifierWithItsRarityBackground) {
    struct Case {
        std::int32_t id;
        const char* title;
        const char* border;
        kestrune::EModifierRarityType rarity;
    };
    const std::vector<Case> cases = {
        {7, "Horns", "modifier_epic_border", kestrune::EModifierRarityType::Epic},
        // Season modifiers look legendary.
        {8, "Halo", "modifier_legendary_border", kestrune::EModifierRarityType::Season},
        {9, "Tail", "modifier_common_border", kestrune::EModifierRarityType::Common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A new slot for each case, so the missing icon and the hidden Lose mark are its initial
        // state and not left over.
        auto* slot = CreateComponent<SlotItem>(SlotItem::TemplateName);
        // No icon until the modifier's bundle answers.
        EXPECT_EQ(slot->GetIcon(), nullptr);
        slot->Load(*uiFactory, c.id);
        EXPECT_EQ(TextAt(slot, "Title"), c.title);
        EXPECT_EQ(At(slot, "Back")->GetComponent<engine::Image>()->sprite()->name(), c.border);
        // Season borrows the legendary border, but the slot still reports Season as its rarity.
        EXPECT_EQ(slot->Rarity(), c.rarity);
        EXPECT_FALSE(ActiveAt(slot, "Lose"));
        slot->ShowIconLose();
        EXPECT_TRUE(ActiveAt(slot, "Lose"));
        slot->HideIcon();
        EXPECT_FALSE(ActiveAt(slot, "Icon"));
        slot->ShowIcon();
        EXPECT_TRUE(ActiveAt(slot, "Icon"));
    }
}

// The evolve animation of the progress window's template, run on its own.
class AnimationEvolveTest : public MutationTest {
protected:
    void SetUp() override {
        MutationTest::SetUp();
        FinishModification();
        windowObject = Create("CharacterMutationProgress");
        evolve = windowObject->transform()
                     ->Find("AnimationContent")
                     ->gameObject()
                     ->GetComponent<AnimationEvolve>();
        // The content is activated by hand because the test starts the animation itself instead of
        // going through the window.
        windowObject->transform()->Find("AnimationContent")->gameObject()->SetActive(true);
        // The played pulses are static, shared state; without the reset, pulses from earlier steps
        // would be counted.
        haptics::Haptics::Reset();
    }

    // Loads one slot per modifier id, starts the animation and returns once the pixelating
    // material is on the picture. An empty list is allowed. Waiting is limited to 60 frames, so a
    // picture that never arrives fails here instead of hanging the test.
    void Start(const std::vector<std::int32_t>& mods) {
        for (const std::int32_t id : mods) {
            auto* slot = CreateComponent<SlotItem>(SlotItem::TemplateName);
            slot->Load(*uiFactory, id);
            slots.emplace_back(slot);
        }
        auto* rect = windowObject->GetComponent<engine::RectTransform>();
        evolve->Init(
            rect, slots, Card(), [this] { log.push_back("charGone"); },
            [this] { log.push_back("complete"); },
            [this](engine::RectTransform* tapRect) {
                // A null rect gets its own log text, so comparing the log also proves that a rect
                // was passed.
                log.push_back(tapRect != nullptr ? "waitTap" : "waitTap without rect");
            });
        // The picture arrives within a few frames; the timeline counts from there.
        for (int i = 0; i < 60 && Material() == nullptr; ++i) RunFrames(1);
        ASSERT_NE(Material(), nullptr);
    }

    // The pixelating copy while it is on the picture, else null.
    engine::Material* Material() const {
        engine::Material* drawn =
            At(evolve, "Card/Picture")->GetComponent<engine::Image>()->material().get();
        // The shader name tells the pixelating copy from whatever other material the image draws
        // with.
        return drawn->shaderName() == "UI/Pixelate" ? drawn : nullptr;
    }
    // Call it only while the pixelating material is on; after the fly-out removes it, Material()
    // is null.
    float PixelSize() const { return Material()->GetFloat("_Pixel_size"); }
    int Pulses(haptics::HapticTypes type) const {
        int count = 0;
        for (auto played : haptics::Haptics::Played()) count += played == type;
        return count;
    }

    engine::GameObject* windowObject = nullptr;
    AnimationEvolve* evolve = nullptr;
    std::vector<engine::Ref<SlotItem>> slots;
    std::vector<std::string> log;
};

TEST_F(AnimationEvolveTest, ThreeIconsLandOneAfterAnotherAndRaiseThePixelSize) {
    Start({7, 8, 9});
    EXPECT_FLOAT_EQ(PixelSize(), 1.0f);
    EXPECT_FALSE(ActiveAt(evolve, "Card/Picture"));
    for (const auto& slot : slots) EXPECT_FALSE(ActiveAt(slot.get(), "Icon"));
    // The picture appears when the first icon lands at 0.51, so 0.49 is just before it and 0.53
    // just after. Each landing adds one light pulse.
    RunFor(0.49);
    EXPECT_FALSE(ActiveAt(evolve, "Card/Picture"));
    RunFor(0.04);
    EXPECT_TRUE(ActiveAt(evolve, "Card/Picture"));
    EXPECT_FALSE(ActiveAt(evolve, "Unknown"));
    EXPECT_EQ(Pulses(haptics::HapticTypes::LightImpact), 1);
    // Icon 0 lands at 0.51 and runs the size from 1 to 4 by 1.02; icon 1 from 4 to 8 by 1.53.
    RunFor(0.25);
    EXPECT_GT(PixelSize(), 1.0f);
    EXPECT_LT(PixelSize(), 4.0f);
    RunFor(0.51);
    EXPECT_GT(PixelSize(), 4.0f);
    EXPECT_LT(PixelSize(), 8.0f);
    EXPECT_EQ(Pulses(haptics::HapticTypes::LightImpact), 2);
    RunFor(0.51);
    EXPECT_GT(PixelSize(), 8.0f);
    EXPECT_LT(PixelSize(), 12.0f);
    EXPECT_EQ(Pulses(haptics::HapticTypes::LightImpact), 3);
    // The flight ends at 2.04; the fly-out runs from half of 16 to 28.
    RunFor(0.3);
    EXPECT_GT(PixelSize(), 8.0f);
    EXPECT_LT(PixelSize(), 28.0f);
    EXPECT_TRUE(log.empty());
    // The material comes off at 2.499 of the fly-out.
    RunFor(2.5);
    EXPECT_EQ(Material(), nullptr);
    EXPECT_TRUE(ActiveAt(evolve, "Card/FrameGold"));
    EXPECT_EQ(Pulses(haptics::HapticTypes::Success), 1);
}

TEST_F(AnimationEvolveTest, TheTapEndsTheWaitOnceAndTheContentSlidesBack) {
    Start({});
    // No slots: the picture shows at 0.51 with pixel size 1 and the fly-out starts at 0.51.
    RunFor(0.53);
    EXPECT_TRUE(ActiveAt(evolve, "Card/Picture"));
    // With no landings the fly-out begins at size 2 and has run for only 0.02 s.
    EXPECT_GE(PixelSize(), 2.0f);
    EXPECT_LT(PixelSize(), 3.0f);
    auto* window = windowObject->GetComponent<engine::RectTransform>();
    const float height = window->rect().height;
    // The fly-out (2.72) and the text (0.34): the wait starts at 3.57.
    RunFor(2.95);
    EXPECT_TRUE(log.empty());
    // While it waits, the window is parked one full height below its resting place.
    EXPECT_NEAR(window->anchoredPosition().y, -height, 1e-3f);
    RunFor(0.15);
    ASSERT_EQ(log, std::vector<std::string>{"waitTap"});
    EXPECT_TRUE(ActiveAt(evolve, "TapArea"));
    EXPECT_TRUE(ActiveAt(evolve, "TextContinue"));
    EXPECT_EQ(TextAt(evolve, "TextContinue"), "Tap to continue");

    Tap(evolve, "TapArea");
    // The tap area goes off before another frame runs, so a second tap has nothing to hit.
    EXPECT_FALSE(ActiveAt(evolve, "TapArea"));
    // charGone comes between 0.22 and 0.25 after the tap, and complete follows by 0.60, when the
    // window is back at 0.
    RunFor(0.22);
    EXPECT_EQ(log.size(), 1u);
    RunFor(0.03);
    EXPECT_EQ(log, (std::vector<std::string>{"waitTap", "charGone"}));
    RunFor(0.35);
    EXPECT_EQ(log, (std::vector<std::string>{"waitTap", "charGone", "complete"}));
    EXPECT_NEAR(window->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(AnimationEvolveTest, DisposeDuringTheFlyOutLeavesTheCardAndRaisesNothing) {
    Start({7});
    // With one icon the flight ends at 1.02, so 1.5 is well inside the fly-out.
    RunFor(1.5);
    auto* card = At(evolve, "Card")->GetComponent<engine::RectTransform>();
    const engine::Vector2 stands = card->anchoredPosition();
    evolve->Dispose();
    // Long enough for the rest of the animation to have played. The card must stay where it was
    // stopped, neither moving on nor jumping to the end, and no callback may arrive late.
    RunFor(6.0);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(card->anchoredPosition().x, stands.x);
    EXPECT_FLOAT_EQ(card->anchoredPosition().y, stands.y);
    EXPECT_TRUE(evolve->ModifyDatas.empty());
}

// SetRarity works here without Init or any slots. Onboarding commons use the common back and hide
// the rarity icon, which Epic then brings back.
TEST_F(AnimationEvolveTest, RarityLooksFollowTheCardAndRejectUnknownValues) {
    evolve->SetRarity(kestrune::ECharacterRarityType::CommonOnboarding);
    EXPECT_EQ(At(evolve, "Card/Back")->GetComponent<engine::Image>()->sprite()->name(),
              "card_back_common");
    EXPECT_FALSE(ActiveAt(evolve, "Card/RarityIcon"));
    evolve->SetRarity(kestrune::ECharacterRarityType::Epic);
    EXPECT_EQ(At(evolve, "Card/Back")->GetComponent<engine::Image>()->sprite()->name(),
              "card_back_epic");
    EXPECT_TRUE(ActiveAt(evolve, "Card/RarityIcon"));
    // Unlike the card item and the label, which ignore an unknown rarity, this one throws for a
    // value it has no look for.
    EXPECT_THROW(evolve->SetRarity(static_cast<kestrune::ECharacterRarityType>(9)),
                 std::out_of_range);
    EXPECT_THROW(evolve->GetColorRarity(static_cast<kestrune::EModifierRarityType>(0)),
                 std::out_of_range);
}

}  // namespace
}  // namespace uitest
