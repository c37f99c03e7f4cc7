/*
 * Drives the tiles that animate the destruction of a card or a modifier and compares timing,
 * haptics, materials and object states with expected values. The fixture parses one small library
 * and builds one card; Tile creates a template and loads it, and a test then calls Show, runs
 * frames past the fly-in and calls ShowDestroy. Haptics keeps one static record of pulses, so the
 * test that counts them resets it before each phase. Times are reached by counting frames, so an
 * animation length and its frame count have to change together.
 */
#include "ui/ShippedUi.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "player/CharactersData.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/CharacterBurnDestroyItem.h"
#include "ui/rewards/CharacterDestroyItem.h"
#include "ui/rewards/ModifierDestroyItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using namespace kestrune::ui;
using haptics::Haptics;

// Tile loads modifier 8 from here, so the name test expects "Halo"; id 99 is left out for the
// lookup that finds nothing. The word under shared.age joins the card's age of 21 to give "Age
// 21".
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "Age"}},
    "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3},
                 {"id": 8, "title": "Halo", "parts": 4, "rarity": 5, "bundle": 3}]})";

// Frames of 0.017 s that cover `seconds`, less one (the animation is not over yet).
int FramesBefore(double seconds) { return static_cast<int>(seconds / 0.017) - 1; }

class DestroyItemsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // Nothing listens there: picture downloads fail on this machine alone.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        modifiers.Load(document);
        card.Id = "c-1";
        card.Age = 21;
        kestrune::CharactersData::Character::Generation look;
        look.Id = "g";
        look.Image = "cards/1.png";
        card.CurrentGeneration = look;
    }

    // A tile of that template, loaded with the card or modifier 8.
    DestroyItem* Tile(const std::string& name) {
        engine::GameObject* root = Create(name);
        // Each Load is guarded because GetComponent returns null for a component the template
        // lacks; that lets one helper serve all three templates.
        if (auto* c = root->GetComponent<CharacterDestroyItem>()) c->Load(card);
        if (auto* b = root->GetComponent<CharacterBurnDestroyItem>()) b->Load(card);
        if (auto* m = root->GetComponent<ModifierDestroyItem>()) m->Load(*uiFactory, 8);
        return root->GetComponent<DestroyItem>();
    }
    // The path starts below the tile's root and must exist in the template, since the result of
    // Find is used without a null check.
    static engine::GameObject* At(DestroyItem* tile, const std::string& path) {
        return tile->gameObject()->transform()->Find(path)->gameObject();
    }
    static engine::RectTransform* RectAt(DestroyItem* tile, const std::string& path) {
        return At(tile, path)->GetComponent<engine::RectTransform>();
    }
    static int LightPulses() {
        int count = 0;
        for (auto type : Haptics::Played()) count += type == haptics::HapticTypes::LightImpact;
        return count;
    }

    kestrune::LocaleLibrary locale;
    kestrune::ModifierLibrary modifiers;
    kestrune::CharactersData::Character card;
};

// One row per tile: flyIn and destroy are lengths in seconds, each pulse count covers its own
// phase, and idleFx is a path below the tile's root.
struct Kind {
    const char* name;
    kestrune::ui::ItemDestroyType type;
    float endScale;
    double flyIn;
    int flyInPulses;
    const char* idleFx;
    double destroy;
    int destroyPulses;
};

// The burning card flies in two seconds longer (2.765 against 0.765), burns for 1.5 s and gives no
// light pulse in either phase. The paths have to match the template's object names letter for
// letter, "Sparkls" included.
const std::vector<Kind> kKinds = {
    {"CharacterDestroyItem", ItemDestroyType::Character, 2.0f, 0.765, 1, "Parent/Item/FxIdle",
     3.139, 6},
    {"CharacterBurnDestroyItem", ItemDestroyType::CharacterBurn, 2.0f, 2.765, 0,
     "Parent/Item/Sparkls", 1.5, 0},
    {"ModifierDestroyItem", ItemDestroyType::Modifier, 2.2f, 0.765, 1, "Parent/Item/FxIdle",
     3.139, 6},
};

TEST_F(DestroyItemsTest, TilesFlyInSettleAndThenPlayTheirDestroyOnTime) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        DestroyItem* tile = Tile(kind.name);
        EXPECT_EQ(tile->DestroyType(), kind.type);
        Haptics::Reset();
        int shown = 0;
        tile->Show([&] { ++shown; });
        // For the burning card 2.765 / 0.017 is 162.6, cut to 162, less one is 161 frames or 2.737
        // s, so the callback must still be out. The two frames run afterwards make 163 or 2.771 s,
        // which is past the end.
        RunFrames(FramesBefore(kind.flyIn));
        EXPECT_EQ(shown, 0);
        EXPECT_TRUE(At(tile, kind.idleFx)->activeSelf());
        RunFrames(2);
        EXPECT_EQ(shown, 1);
        EXPECT_NEAR(RectAt(tile, "Parent")->anchoredPosition().y, 38.0f, 1e-3);
        EXPECT_NEAR(RectAt(tile, "Parent/Item")->localScale().x, kind.endScale, 1e-3);
        EXPECT_EQ(LightPulses(), kind.flyInPulses);

        // Clearing the record here keeps the fly-in pulse out of the destroy count: the plain card
        // tile must show 6, not 7.
        Haptics::Reset();
        int destroyed = 0;
        tile->ShowDestroy([&] { ++destroyed; });
        RunFrames(FramesBefore(kind.destroy));
        EXPECT_EQ(destroyed, 0);
        RunFrames(2);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(LightPulses(), kind.destroyPulses);
        EXPECT_FALSE(At(tile, kind.idleFx)->activeSelf());
        engine::Object::Destroy(tile->gameObject());
        RunFrames(1);
    }
}

TEST_F(DestroyItemsTest, CardAndModifierShakeFadeOutAndLeaveTheirDestroyEffectBehind) {
    for (const char* name : {"CharacterDestroyItem", "ModifierDestroyItem"}) {
        SCOPED_TRACE(name);
        DestroyItem* tile = Tile(name);
        tile->Show(nullptr);
        RunFrames(46);
        tile->ShowDestroy(nullptr);
        // The idle effect keeps playing through the first two seconds.
        RunFrames(117);
        EXPECT_TRUE(At(tile, "Parent/Item/FxIdle")->activeSelf());
        EXPECT_FALSE(At(tile, "Parent/Item/Smoke")->activeSelf());
        // With the 117 frames before, this makes 187 frames or 3.179 s, past the 3.139 s the
        // destroy lasts.
        RunFrames(70);
        EXPECT_FLOAT_EQ(At(tile, "Parent")->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
        EXPECT_FALSE(At(tile, "Parent/Item")->activeSelf());
        EXPECT_FALSE(At(tile, "Parent/Item/FxIdle")->activeSelf());
        // activeSelf reads an object's own flag, so these effects count as on although their
        // parent Item has just been found switched off.
        for (const char* fx : {"Smoke", "HitGlow", "Edge", "Point"}) {
            EXPECT_TRUE(At(tile, std::string("Parent/Item/") + fx)->activeSelf()) << fx;
        }
        EXPECT_NEAR(RectAt(tile, "Parent")->anchoredPosition().y, 47.0f, 1e-3);
    }
}

// Two tiles of one template are needed: the second is not shown or burned, so its material tells
// whether the burn wrote into something the tiles share.
TEST_F(DestroyItemsTest, TheBurnDissolvesThisTilesOwnMaterialAndTheFlames) {
    DestroyItem* first = Tile("CharacterBurnDestroyItem");
    DestroyItem* second = Tile("CharacterBurnDestroyItem");
    auto* image = At(first, "Parent/Item/Image")->GetComponent<engine::Image>();
    auto* others = At(second, "Parent/Item/Image")->GetComponent<engine::Image>();
    const std::shared_ptr<engine::Material> shared = others->material();
    first->Show(nullptr);
    RunFrames(164);
    first->ShowDestroy(nullptr);
    RunFrames(1);
    EXPECT_FALSE(At(first, "Parent/Item/Bg")->activeSelf());
    EXPECT_TRUE(At(first, "Parent/Item/Fire1")->activeSelf());
    // 50 frames into the burn, at 0.85 s, the picture is already off and its material holds the
    // end values. The flames take longer and are checked after 90 frames, 1.53 s, once the 1.5 s
    // burn is over.
    RunFrames(49);
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(image->material()->GetFloat("End"), -100.0f);
    EXPECT_FLOAT_EQ(image->material()->GetFloat("Alpha_clip"), 4.9f);
    EXPECT_FLOAT_EQ(image->material()->GetFloat("Emission_color_01"), 8.6f);
    // The picture never loaded here: the copy was made when the burn began.
    EXPECT_NE(image->material(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat("End"), -0.14f);
    RunFrames(40);
    auto* flame2 = At(first, "Parent/Item/Fire2")->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(flame2->material()->GetFloat("Dissolve_Amount"), 14.83f);
    EXPECT_FALSE(At(first, "Parent/Item/Fire1")->activeSelf());

    // Shown again, the picture comes back on.
    first->Show(nullptr);
    EXPECT_TRUE(image->enabled());
}

TEST_F(DestroyItemsTest, CardTilesShowTheAgeAndTheModifierTileItsNameAndRarityFrame) {
    DestroyItem* cardTile = Tile("CharacterDestroyItem");
    EXPECT_EQ(static_cast<CharacterDestroyItem*>(cardTile)->Id(), "c-1");
    EXPECT_EQ(At(cardTile, "Parent/Item/Age")->GetComponent<engine::Text>()->text(), "Age 21");
    EXPECT_EQ(static_cast<CharacterBurnDestroyItem*>(Tile("CharacterBurnDestroyItem"))->Id(), "c-1");

    auto* season = static_cast<ModifierDestroyItem*>(Tile("ModifierDestroyItem"));
    EXPECT_EQ(season->Id(), 8);
    ASSERT_NE(season->GetModifierLibItem(), nullptr);
    EXPECT_EQ(At(season, "Parent/Item/Name")->GetComponent<engine::Text>()->text(), "Halo");
    EXPECT_EQ(At(season, "Parent/Item/Border")->GetComponent<engine::Image>()->sprite()->name(),
              "modifier_season_border");

    // A modifier the library does not hold keeps the template's look.
    auto* unknown = static_cast<ModifierDestroyItem*>(Create("ModifierDestroyItem")
                                                          ->GetComponent<ModifierDestroyItem>());
    // This tile comes straight from Create because Tile would load modifier 8 first and change the
    // border that is to stay.
    unknown->Load(*uiFactory, 99);
    EXPECT_EQ(unknown->GetModifierLibItem(), nullptr);
    EXPECT_EQ(At(unknown, "Parent/Item/Border")->GetComponent<engine::Image>()->sprite()->name(),
              "modifier_common_border");
}

TEST_F(DestroyItemsTest, DisposeDuringTheFlyInStopsItWithoutOnDoneAndResetsTheSpinner) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        DestroyItem* tile = Tile(kind.name);
        int shown = 0;
        tile->Show([&] { ++shown; });
        // 10 frames are 0.17 s, inside even the shortest fly-in. The 200 frames after Dispose are
        // 3.4 s, longer than the longest fly-in at 2.765 s, so a callback that survived would have
        // fired.
        RunFrames(10);
        tile->Dispose();
        RunFrames(200);
        EXPECT_EQ(shown, 0);
        if (std::string(kind.name) != "ModifierDestroyItem") {
            EXPECT_FALSE(At(tile, "Parent/Item/Loader")->GetComponent<CharacterLoader>()->IsPlaying());
        }
        engine::Object::Destroy(tile->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace uitest
