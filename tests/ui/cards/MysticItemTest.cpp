/*
 * Tests a card that turns over on a tap, bobs while idle and takes its look from a rarity. String
 * helpers assemble one JSON template with four designs, and the fixture registers a sprite for
 * each name the designs use. The tests then call the item directly or click its button, run frames
 * of a fixed length and inspect the node tree. Rotation state changes as soon as the tap is
 * handled, whereas the visible face and the yaw follow over time, so both are checked separately.
 */
#include "ui/cards/MysticItem.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using kestrune::ECharacterRarityType;
using kestrune::ui::MysticItem;

// Builds the settings of one design under the given key prefix. The names must agree with the
// sprites made in SetUp and the nodes made by EffectNodes: "epic" gives the sprite epicBack and
// the node epicFx. The colour reads as RGBA, so #FF800040 is (255, 128, 0, 64) out of 255.
// RarityType is 1 in all four designs, yet the tests get different looks, so the choice does not
// rest on that field.
std::string Design(const std::string& key, const std::string& name) {
    return "\"" + key + ".RarityType\": 1, \"" + key + ".Back\": \"" + name + "Back\", \"" + key +
           ".IconUp\": \"" + name + "Up\", \"" + key + ".IconDown\": \"" + name + "Down\", \"" +
           key + ".Icon\": \"" + name + "Icon\", \"" + key + ".FX\": \"@" + name + "Fx\", \"" +
           key + ".Glow\": \"@" + name + "Glow\", \"" + key + ".Color\": \"#FF800040\"";
}

// The two effect nodes of a design, inactive at first and direct children of the root, which is
// why tests reach them as "epicFx" and not "Item/epicFx".
std::string EffectNodes(const std::string& name) {
    return R"({"name": ")" + name + R"(Fx", "active": false, "rect": {"size": [1, 1]}},
              {"name": ")" +
           name + R"(Glow", "active": false, "rect": {"size": [1, 1]}})";
}

// Front starts active and Back inactive, matching the Unknown state. The two light paths mirror
// each other: Unknown runs from x = -100 to 100 and Known from 100 back to -100.
std::string MysticTemplate() {
    return R"({"name": "Mystic", "rect": {"size": [200, 300]},
        "components": [{"type": "MysticItem", "_rectItem": "@Item", "_rectBack": "@Item/Back",
            "_rectFront": "@Item/Front", "_rectLight": "@Item/Light", "_itemBtn": "@Item",
            "_otherIcons": "@Item/Icons", "_imageBack": "@Item/Back", "_imageFront": "@Item/Front",
            "_imageIconRarity": "@Item/Rarity", "_imageIconUp": "@Item/Icons/Up",
            "_imageIconDown": "@Item/Icons/Down", "_title": "@Item/Title",
            "_animationSettingsUnknown.StartPos": [-100, 0], "_animationSettingsUnknown.EndPos": [100, 0],
            "_animationSettingsKnown.StartPos": [100, 0], "_animationSettingsKnown.EndPos": [-100, 0], )" +
           Design("_dataCommon", "common") + ", " + Design("_dataRare", "rare") + ", " +
           Design("_dataEpic", "epic") + ", " + Design("_dataLegendary", "legendary") + R"(}],
        "children": [)" +
           EffectNodes("common") + ", " + EffectNodes("rare") + ", " + EffectNodes("epic") + ", " +
           EffectNodes("legendary") + R"(,
            {"name": "Item", "rect": {"size": [200, 300]},
             "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [
                {"name": "Back", "active": false, "rect": {"size": [200, 300]}, "components": [{"type": "Image"}]},
                {"name": "Front", "rect": {"size": [200, 300]}, "components": [{"type": "Image"}]},
                {"name": "Light", "rect": {"size": [20, 300]}},
                {"name": "Rarity", "rect": {"size": [20, 20]}, "components": [{"type": "Image"}]},
                {"name": "Title", "rect": {"size": [200, 40]}, "components": [{"type": "Text"}]},
                {"name": "Icons", "active": false, "rect": {"size": [20, 20]},
                 "children": [{"name": "Up", "rect": {"size": [20, 20]}, "components": [{"type": "Image"}]},
                              {"name": "Down", "rect": {"size": [20, 20]}, "components": [{"type": "Image"}]}]}]}]})";
}

class MysticItemTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MysticItem::RegisterComponent();
        // With 0.017 s a frame, a flip of 0.68 s takes 40 frames and its face swap at 0.204 s
        // falls on frame 12.
        SetStep(0.017f);
        // Makes 16 sprites, four parts for each of four rarities. They must be in the map before
        // BuildTemplate, which receives it to resolve the names.
        for (const char* rarity : {"common", "rare", "epic", "legendary"}) {
            for (const char* part : {"Back", "Up", "Down", "Icon"}) {
                const std::string name = std::string(rarity) + part;
                assets[name] = TestSprite(name);
            }
        }
        object = BuildTemplate(MysticTemplate(), MakeCanvas()->transform(), assets);
        item = object->GetComponent<MysticItem>();
    }
    // The path is relative to the card's root and has to exist, as the result of Find is used
    // unchecked.
    engine::GameObject* Node(const std::string& path) const {
        return object->transform()->Find(path)->gameObject();
    }
    std::shared_ptr<engine::Sprite> SpriteOf(const std::string& path) const {
        return Node(path)->GetComponent<engine::Image>()->sprite();
    }
    float ItemYaw() const { return Node("Item")->transform()->localEulerAngles().y; }

    TemplateAssets assets;
    std::shared_ptr<engine::GameObject> object;
    MysticItem* item = nullptr;
};

// Neighbouring cases expect different designs, so a SetRarity call that changed nothing would
// fail. The value 5 takes the common design and, like 1, keeps the extra icons hidden.
TEST_F(MysticItemTest, RarityPicksTheDesignAndShowsTheExtraIconsAboveCommon) {
    struct Case {
        int rarity;
        const char* design;
        bool icons;
    };
    for (const Case& c :
         {Case{3, "epic", true}, Case{5, "common", false}, Case{4, "legendary", true},
          Case{2, "rare", true}, Case{1, "common", false}}) {
        item->SetRarity(static_cast<ECharacterRarityType>(c.rarity));
        const std::string design = c.design;
        EXPECT_EQ(SpriteOf("Item/Back"), assets[design + "Back"]) << c.rarity;
        // Front and back share the design's Back sprite; no separate front sprite is defined.
        EXPECT_EQ(SpriteOf("Item/Front"), assets[design + "Back"]) << c.rarity;
        EXPECT_EQ(SpriteOf("Item/Rarity"), assets[design + "Icon"]) << c.rarity;
        EXPECT_EQ(Node("Item/Icons")->activeSelf(), c.icons) << c.rarity;
        EXPECT_TRUE(Node(design + "Glow")->activeSelf());
        EXPECT_TRUE(Node(design + "Fx")->activeSelf());
        // One item is reused for all cases, so this also proves that the effects of the design
        // before are switched off.
        for (const char* other : {"common", "rare", "epic", "legendary"}) {
            if (design != other) {
                EXPECT_FALSE(Node(std::string(other) + "Fx")->activeSelf());
            }
        }
    }
    // The underlay colour must sit on a material other than the shared default, or other texts
    // drawn with that default would change too. Green is 0x80, hence 128 / 255.
    const auto* material = Node("Item/Title")->GetComponent<engine::Text>()->material().get();
    EXPECT_NE(material, engine::Graphic::defaultMaterial().get());
    EXPECT_NEAR(material->GetColor("_UnderlayColor").g, 128.0f / 255.0f, 1e-5);
}

TEST_F(MysticItemTest, TheDesignColoursTheTitleOutline) {
    auto* title = Node("Item/Title")->GetComponent<engine::Text>();
    // Starting from black makes sure the colour found afterwards came from the design.
    title->SetOutlineColor(engine::Color::black());
    item->SetRarity(ECharacterRarityType::Legendary);
    EXPECT_EQ(title->outlineColor(), (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}));
}

TEST_F(MysticItemTest, AnUnknownRarityOnlyHidesTheEffects) {
    item->SetRarity(ECharacterRarityType::Epic);
    // No design matches 6: effects and extra icons go off, but the epic sprites stay on the card.
    item->SetRarity(static_cast<ECharacterRarityType>(6));
    EXPECT_FALSE(Node("epicFx")->activeSelf());
    EXPECT_FALSE(Node("Item/Icons")->activeSelf());
    EXPECT_EQ(SpriteOf("Item/Back"), assets["epicBack"]);
}

TEST_F(MysticItemTest, ATapTurnsTheCardOverInAboutFortyFrames) {
    item->SetRarity(ECharacterRarityType::Rare);
    item->AttachListeners();
    item->ShowIdleAnimation();
    ASSERT_TRUE(Click("Canvas/Mystic/Item"));
    // The state is already Known here while the front is still showing, because no frame has run
    // since the tap.
    EXPECT_EQ(item->CurrentRotationState(), MysticItem::RotationState::Known);
    EXPECT_TRUE(Node("Item/Front")->activeSelf());
    EXPECT_FALSE(Node("Item/Back")->activeSelf());

    RunFrames(12);  // the faces swap at 0.204 s
    EXPECT_FALSE(Node("Item/Front")->activeSelf());
    EXPECT_TRUE(Node("Item/Back")->activeSelf());
    RunFrames(30);  // past 0.68 s: turned over and bobbing again
    // 42 frames are 0.714 s. The absolute value accepts a half turn in either direction.
    EXPECT_NEAR(std::abs(ItemYaw()), 180.0f, 1.0f);
    const auto light =
        Node("Item/Light")->GetComponent<engine::RectTransform>()->anchoredPosition();
    // 100 is the far end of the Unknown light path and also the start of the Known one.
    EXPECT_NEAR(light.x, 100.0f, 1e-3);

    ASSERT_TRUE(Click("Canvas/Mystic/Item"));
    EXPECT_EQ(item->CurrentRotationState(), MysticItem::RotationState::Unknown);
    RunFrames(45);
    EXPECT_NEAR(ItemYaw(), 0.0f, 1.0f);
    EXPECT_TRUE(Node("Item/Front")->activeSelf());
}

// The second tap comes after 0.051 s, before the faces swap at 0.204 s. The first flip has to be
// dropped, since its pending swap would otherwise bring up Back after the card has returned to
// Unknown.
TEST_F(MysticItemTest, ATapDuringAFlipStartsTheOppositeFlip) {
    item->SetRarity(ECharacterRarityType::Common);
    item->AttachListeners();
    ASSERT_TRUE(Click("Canvas/Mystic/Item"));
    RunFrames(3);
    ASSERT_TRUE(Click("Canvas/Mystic/Item"));
    EXPECT_EQ(item->CurrentRotationState(), MysticItem::RotationState::Unknown);
    RunFrames(45);
    EXPECT_TRUE(Node("Item/Front")->activeSelf());
    EXPECT_FALSE(Node("Item/Back")->activeSelf());
    EXPECT_NEAR(ItemYaw(), 0.0f, 1.0f);
}

TEST_F(MysticItemTest, IdleBobsUpAndBackEveryOneAndAHalfSeconds) {
    item->SetRarity(ECharacterRarityType::Rare);
    item->ShowIdleAnimation();
    auto* rect = Node("Item")->GetComponent<engine::RectTransform>();
    // Euler angles are read back as positive values, so a tilt of -0.4 degrees appears as 359.6.
    // It is in place before the first frame.
    EXPECT_NEAR(Node("Item")->transform()->localEulerAngles().z, 360.0f - 0.4f, 1e-3);
    // 1.5 s is not a whole number of 0.017 s frames; at 0.01 s, 150 frames end exactly at the top
    // of the bob and 300 back at the bottom.
    SetStep(0.01f);
    RunFrames(150);
    EXPECT_NEAR(rect->anchoredPosition().y, 3.0f, 1e-3);
    EXPECT_NEAR(rect->localScale().x, 1.01f, 1e-4);
    RunFrames(150);
    EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 1e-3);
}

// SetKnownState shows the Back node without a flip, as no frame runs before the checks. It also
// disables the button, so the later click must leave the state at Known even though listeners are
// attached.
TEST_F(MysticItemTest, KnownStateShowsTheFaceForGood) {
    item->SetRarity(ECharacterRarityType::Epic);
    item->AttachListeners();
    item->SetKnownState();
    EXPECT_TRUE(Node("Item/Back")->activeSelf());
    EXPECT_FALSE(Node("Item/Front")->activeSelf());
    EXPECT_FALSE(Node("Item")->GetComponent<engine::Button>()->interactable());
    Click("Canvas/Mystic/Item");
    EXPECT_EQ(item->CurrentRotationState(), MysticItem::RotationState::Known);
}

TEST_F(MysticItemTest, DetachedListenersIgnoreTaps) {
    item->SetRarity(ECharacterRarityType::Epic);
    item->AttachListeners();
    item->DetachListeners();
    // The outcome of the click itself is not asserted; what counts is that the state keeps its
    // initial value.
    Click("Canvas/Mystic/Item");
    EXPECT_EQ(item->CurrentRotationState(), MysticItem::RotationState::Unknown);
}

}  // namespace
}  // namespace uitest
