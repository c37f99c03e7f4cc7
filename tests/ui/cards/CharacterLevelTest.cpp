/*
 * Checks a level badge: its plate sprite follows the rarity, its number follows the level, and a
 * pop animation scales both while an effect object is shown. The fixture fills a table of named
 * sprites, builds the badge from a JSON template with it and keeps the plate's Image for direct
 * reading. The tests overwrite or preset visible values to tell a skipped write from a repeated
 * one. With a step of 0.001 s, frame counts can be read as milliseconds.
 */
#include "ui/cards/CharacterLevel.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ECharacterRarityType;
using kestrune::ui::CharacterLevel;

// The title starts as "?", a value no level produces, so the first write is visible. Fx starts
// inactive, so the pop has to switch it on.
constexpr const char* kLevel = R"({
    "name": "Level", "rect": {"size": [60, 60]},
    "components": [{"type": "CharacterLevel", "_image": "@Plate", "_title": "@Plate/Title",
                    "_effect": "@Fx", "_common": "common", "_rare": "rare", "_epic": "epic",
                    "_legendary": "legendary"}],
    "children": [{"name": "Plate", "rect": {"size": [60, 60]}, "components": [{"type": "Image"}],
                  "children": [{"name": "Title", "rect": {"size": [60, 60]},
                                "components": [{"type": "Text", "text": "?"}]}]},
                 {"name": "Fx", "active": false, "rect": {"size": [1, 1]}}]})";

class CharacterLevelTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CharacterLevel::RegisterComponent();
        SetStep(0.001f);
        // The keys must equal the strings in the template's rarity fields, and the table has to be
        // filled before BuildTemplate reads it.
        for (const char* name : {"common", "rare", "epic", "legendary"})
            assets[name] = TestSprite(name);
        object = BuildTemplate(kLevel, MakeCanvas()->transform(), assets);
        level = object->GetComponent<CharacterLevel>();
        plate = object->transform()->Find("Plate")->gameObject()->GetComponent<engine::Image>();
    }
    // Returned as the base Object pointer, the type that is compared with the asset table, so a
    // match means the very same sprite and not just an equal name.
    std::shared_ptr<engine::Object> Plate() const { return plate->sprite(); }
    std::string Title() { return TextAt("Canvas/Level/Plate/Title"); }

    TemplateAssets assets;
    std::shared_ptr<engine::GameObject> object;
    CharacterLevel* level = nullptr;
    engine::Image* plate = nullptr;
};

TEST_F(CharacterLevelTest, PlateFollowsTheRarityAndOnboardingLooksCommon) {
    struct Case {
        int rarity;
        const char* sprite;
    };
    // The order matters: 5 follows rare and 1 follows legendary, so the common plate has to be put
    // on again each time and cannot be left over from the case before.
    for (const Case& c : {Case{2, "rare"}, Case{5, "common"}, Case{3, "epic"}, Case{4, "legendary"},
                          Case{1, "common"}, Case{0, "common"}, Case{6, "common"}}) {
        level->SetRarity(static_cast<ECharacterRarityType>(c.rarity));
        EXPECT_EQ(Plate(), assets[c.sprite]) << c.rarity;
    }
}

TEST_F(CharacterLevelTest, AnUnknownRarityIsRememberedSoItsRepeatDoesNothing) {
    level->SetRarity(static_cast<ECharacterRarityType>(6));
    // Clearing the sprite by hand makes any further write visible: if the repeated call set the
    // plate again, it would no longer be null. The same trick is used below with a known rarity.
    plate->SetSprite(nullptr);
    level->SetRarity(static_cast<ECharacterRarityType>(6));
    EXPECT_EQ(plate->sprite(), nullptr);
    level->SetRarity(ECharacterRarityType::Rare);
    plate->SetSprite(nullptr);
    level->SetRarity(ECharacterRarityType::Rare);
    EXPECT_EQ(plate->sprite(), nullptr);
}

TEST_F(CharacterLevelTest, LevelIsWrittenOnlyWhenItChanges) {
    // Level -1 counts as no change on a new badge, so the "?" stays, while 0 is a real level and
    // is written.
    level->SetLevel(-1);
    EXPECT_EQ(Title(), "?");
    level->SetLevel(0);
    EXPECT_EQ(Title(), "0");
    level->SetLevel(12);
    EXPECT_EQ(Title(), "12");
}

TEST_F(CharacterLevelTest, PopShrinksSwellsAndSettlesWithTheEffectOn) {
    // Without the animation flag the effect stays hidden, so what follows comes from the second
    // call alone.
    level->AnimateNewLevel(false);
    auto* fx = object->transform()->Find("Fx")->gameObject();
    EXPECT_FALSE(fx->activeSelf());

    level->AnimateNewLevel(true);
    EXPECT_TRUE(fx->activeSelf());
    auto* title = object->transform()->Find("Plate/Title");
    // At 0.085 s the plate is at its smallest, and 51 frames later it is at its largest.
    RunFrames(85);
    EXPECT_NEAR(plate->transform()->localScale().x, 0.95f, 1e-3);
    RunFrames(51);  // 0.136 s
    EXPECT_NEAR(plate->transform()->localScale().x, 1.05f, 1e-3);
    // The title reaches the same peak of 1.05 another 51 frames after the plate, so the two parts
    // move one behind the other.
    RunFrames(51);  // 0.187 s
    EXPECT_NEAR(title->localScale().x, 1.05f, 1e-3);
    RunFrames(118);  // 0.305 s
    EXPECT_TRUE(fx->activeSelf());
    // The effect is still on at 0.305 s and off at 0.307 s, which places the end of the whole pop
    // between those two frames. By then both scales are back at 1.
    RunFrames(2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FLOAT_EQ(title->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(plate->transform()->localScale().y, 1.0f);
}

}  // namespace
}  // namespace uitest
