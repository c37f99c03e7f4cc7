/*
 * Checks the reward views of the shipped UI, both what they show once loaded and how they animate.
 * Each test creates a view from its template, loads it, and reads scales, texts, sprites and
 * active flags by path. Time moves only through RunFrames, so animations are checked at exact
 * frames. The frame counts agree with the durations in the test names at 0.017 s a frame: 18
 * frames make 0.306 s, 12 make 0.204 s and 10 make 0.17 s.
 */
#include "ui/ShippedUi.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/drops/Price.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/UiCard.h"
#include "ui/rewards/UiCardAnimation.h"
#include "ui/rewards/UiCardSmall.h"
#include "ui/rewards/UiCurrencyOfferItem.h"
#include "ui/rewards/UiDrop.h"
#include "ui/rewards/UiDropAnimation.h"
#include "ui/rewards/UiDropSmallAnimation.h"
#include "ui/rewards/UiModifierAnimation.h"
#include "ui/rewards/UiModifierSmall.h"
#include "ui/rewards/UiPrice.h"
#include "ui/rewards/UiSlotAnimation.h"
#include "ui/rewards/UiOfferItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using namespace kestrune::ui;
using kestrune::EDropType;
using kestrune::EModifierRarityType;

// A card of each rarity, a modifier of each rarity in the game UI bundle, the age word.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "Age"}},
    "char": [{"id": 1, "rarity": 1}, {"id": 2, "rarity": 2}, {"id": 5, "rarity": 5},
             {"id": 9, "rarity": 9}],
    "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3},
                 {"id": 8, "title": "Halo", "parts": 4, "rarity": 5, "bundle": 3}]})";

// Adds a locale and two libraries to the shipped UI, with helpers that read one property of a node
// by its path. A view is given just an id, so the rarity, title and number of parts it shows have
// to come from the libraries loaded here.
class RewardViewsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // Nothing listens there: picture downloads fail on this machine alone.
        kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
        auto document = kestrune::LibrariesData::Parse(kLibrary);
        locale.Load(document);
        characters.Load(document);
        modifiers.Load(document);
    }

    // Returns null for a path that does not exist. The helpers below use the result unchecked, so
    // they need a path that is really in the template.
    static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Reads x alone, which stands for the whole scale as long as the views grow evenly on all
    // axes.
    static float ScaleAt(engine::GameObject* root, const std::string& path) {
        return At(root, path)->transform()->localScale().x;
    }
    static bool ActiveAt(engine::GameObject* root, const std::string& path) {
        return At(root, path)->activeSelf();
    }
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        return At(root, path)->GetComponent<engine::Text>()->text();
    }
    // An image without a sprite gives an empty name, so a missing sprite fails a comparison with
    // readable output.
    static std::string SpriteAt(engine::GameObject* root, const std::string& path) {
        const auto& sprite = At(root, path)->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    static float AlphaAt(engine::GameObject* root, const std::string& path) {
        return At(root, path)->GetComponent<engine::Image>()->color().a;
    }

    kestrune::LocaleLibrary locale;
    kestrune::CharacterLibrary characters;
    kestrune::ModifierLibrary modifiers;
};

// One row for each large view, so that a single test can run the same timeline over all of them.
struct LargeKind {
    const char* name;
    // The rect that grows, and the effect that comes on with it once loaded.
    const char* main;
    const char* effect;
    // Whatever the view needs before Show. The factory is handed in because the modifier view
    // takes it as an argument; the others ignore it.
    std::function<void(engine::GameObject*, UiFactory&)> load;
};

// The effects follow from the library: card 2 has rarity 2 and so gets RareGlow, modifier 7 has
// rarity 3 and so gets EpicFxStar. The slot view has nothing to load.
std::vector<LargeKind> LargeKinds() {
    return {
        {"UiDropAnimation", "Image", "Glow",
         [](engine::GameObject* o, UiFactory&) {
             o->GetComponent<UiDropAnimation>()->SetCount("+50");
         }},
        {"UiSlotAnimation", "Image", "FxStar", [](engine::GameObject*, UiFactory&) {}},
        {"UiCardAnimation", "Character", "Effects/RareGlow",
         [](engine::GameObject* o, UiFactory&) {
             o->GetComponent<UiCardAnimation>()->Load(2, "cards/2.png", 3);
         }},
        {"UiModifierAnimation", "Modifier", "Effects/EpicFxStar",
         [](engine::GameObject* o, UiFactory& f) {
             o->GetComponent<UiModifierAnimation>()->Load(f, 7);
         }},
    };
}

TEST_F(RewardViewsTest, LargeViewsGrowOvershootAndSettleIn0306AndLeaveIn017) {
    for (const LargeKind& kind : LargeKinds()) {
        SCOPED_TRACE(kind.name);
        engine::GameObject* root = Create(kind.name);
        // Fetched by its base type, so Show, Hide and SetDescription are used the same way for all
        // four kinds.
        auto* view = root->GetComponent<UiDropBaseAnim>();
        kind.load(root, *uiFactory);
        view->SetDescription("reward");
        int shown = 0;
        int hidden = 0;

        view->Show([&] { ++shown; });
        // Checked before any frame runs: Show itself must set the starting state, or the view
        // would flash at full size for a frame. The star is on from the start, while the effect
        // waits for the growth.
        EXPECT_FLOAT_EQ(ScaleAt(root, kind.main), 0.0f);
        EXPECT_FLOAT_EQ(ScaleAt(root, "Description"), 0.0f);
        EXPECT_FLOAT_EQ(AlphaAt(root, "Back"), 0.0f);
        EXPECT_TRUE(ActiveAt(root, "FxStarShow"));
        EXPECT_FALSE(ActiveAt(root, kind.effect));
        RunFrames(7);
        // Frame 7 is the peak: the main rect overshoots to 1.1 while the description and the back
        // have reached exactly 1. The effect has come on by now.
        EXPECT_NEAR(ScaleAt(root, kind.main), 1.1f, 1e-3);
        EXPECT_NEAR(ScaleAt(root, "Description"), 1.0f, 1e-3);
        EXPECT_NEAR(AlphaAt(root, "Back"), 1.0f, 1e-3);
        EXPECT_TRUE(ActiveAt(root, kind.effect));
        RunFrames(10);
        // 7 + 10 = 17 frames, one short of the end, so the callback must not have run yet. The
        // next frame completes the 18 and brings it.
        EXPECT_EQ(shown, 0);
        RunFrames(1);
        EXPECT_NEAR(ScaleAt(root, kind.main), 1.0f, 1e-3);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(TextAt(root, "Description"), "reward");

        // Hiding switches both effects off at once, before the first frame, and leaves the
        // shrinking to the animation.
        view->Hide([&] { ++hidden; });
        EXPECT_FALSE(ActiveAt(root, kind.effect));
        EXPECT_FALSE(ActiveAt(root, "FxStarShow"));
        RunFrames(5);
        // The way out begins with the same swell to 1.1 and reaches it at frame 5 of 10; the
        // second half shrinks the rect to nothing.
        EXPECT_NEAR(ScaleAt(root, kind.main), 1.1f, 1e-3);
        // Halfway through the fade, with the default ease (out-quad).
        EXPECT_NEAR(AlphaAt(root, "Back"), 0.25f, 1e-2);
        // 5 + 4 = 9 frames: the callback is still due, and comes with the tenth.
        RunFrames(4);
        EXPECT_EQ(hidden, 0);
        RunFrames(1);
        EXPECT_NEAR(ScaleAt(root, kind.main), 0.0f, 1e-3);
        EXPECT_NEAR(ScaleAt(root, "Description"), 0.0f, 1e-3);
        EXPECT_NEAR(AlphaAt(root, "Back"), 0.0f, 1e-3);
        EXPECT_EQ(hidden, 1);
        // Each view is removed before the next kind is created, with a frame in between for the
        // removal.
        engine::Object::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(RewardViewsTest, AmountViewGrowsItsCountWithTheImage) {
    engine::GameObject* root = Create("UiDropAnimation");
    auto* view = root->GetComponent<UiDropAnimation>();
    view->SetCount("+50");
    view->Show(nullptr);
    EXPECT_FLOAT_EQ(ScaleAt(root, "Count"), 0.0f);
    RunFrames(7);
    // At frame 7 the count is at 1.0, like the description, and does not share the image's
    // overshoot to 1.1.
    EXPECT_NEAR(ScaleAt(root, "Count"), 1.0f, 1e-3);
    EXPECT_EQ(TextAt(root, "Count"), "+50");
}

TEST_F(RewardViewsTest, AShowStartedAgainRestartsAndAHideRunsBesideTheShow) {
    engine::GameObject* root = Create("UiSlotAnimation");
    auto* view = root->GetComponent<UiSlotAnimation>();
    EXPECT_EQ(view->EDropType(), EDropType::SLOT);
    int shown = 0;
    view->Show([&] { ++shown; });
    RunFrames(10);
    // The first show is at frame 10 of 18 when the second starts. The scale falls back to 0, and a
    // full 18 frames are needed again.
    view->Show([&] { ++shown; });
    EXPECT_FLOAT_EQ(ScaleAt(root, "Image"), 0.0f);
    RunFrames(18);
    // One call and not two: the restart discards the first show together with its callback. Had it
    // run on, it would have ended 8 frames into the second and raised the count.
    EXPECT_EQ(shown, 1);

    // Destroyed in the middle: nothing is left to run on it.
    view->Show(nullptr);
    view->Hide(nullptr);
    RunFrames(3);
    engine::Object::Destroy(root);
    // 20 frames outlast both the 18 of a show and the 10 of a hide, so a tween left behind would
    // have reached its destroyed target and logged the failure searched for below.
    RunFrames(20);
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_EQ(line.text.find("tween target fail"), std::string::npos) << line.text;
    }
}

TEST_F(RewardViewsTest, CardViewTakesItsRarityPlaysItsSoundAndLoadsBehindTheSpinner) {
    struct Case {
        int charId;
        const char* back;
        const char* glow;
    };
    // The onboarding common card looks common; a rarity outside the five keeps the last look.
    engine::GameObject* root = Create("UiCardAnimation");
    // One view runs through all the cases, so their order counts. Card 9 must come right after
    // card 2, because the rare look it is expected to keep is the one that card 2 set; directly
    // after card 5 it would be the common one.
    for (const Case c :
         {Case{1, "card_back_common", "CommonGlow"}, Case{5, "card_back_common", "CommonGlow"},
          Case{2, "card_back_rare", "RareGlow"}, Case{9, "card_back_rare", "RareGlow"}}) {
        SCOPED_TRACE(c.charId);
        auto* view = root->GetComponent<UiCardAnimation>();
        view->Load(c.charId, "cards/" + std::to_string(c.charId) + ".png", 12);
        EXPECT_EQ(SpriteAt(root, "Back"), c.back);
        EXPECT_EQ(TextAt(root, "Character/Age"), "Age 12");
        // Read straight after Load with no frame in between, so the picture cannot have arrived
        // and the spinner has to be turning.
        EXPECT_TRUE(At(root, "Character/Loader")->GetComponent<CharacterLoader>()->IsPlaying());

        view->Show(nullptr);
        EXPECT_EQ(SoundOf("UiCardAnimation"), "chest_open_hero");
        EXPECT_FLOAT_EQ(VolumeOf("UiCardAnimation"), 1.0f);
        RunFrames(18);
        // Goes through all four glows and not just the expected one, so a glow left on by the
        // previous card would be caught too.
        for (const char* glow : {"CommonGlow", "RareGlow", "EpicGlow", "LegendaryGlow"}) {
            const bool expected = std::string(glow) == c.glow;
            EXPECT_EQ(ActiveAt(root, std::string("Effects/") + glow), expected) << glow;
        }
    }
}

TEST_F(RewardViewsTest, ModifierViewsCountWholeModifiersOrParts) {
    // The loop variable is a std::string, built from each literal, so the comparisons with ==
    // below compare text and not pointers.
    for (const std::string name : {"UiModifierAnimation", "UiModifierSmall"}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = Create(name);
        // Both views use the same node names under different parents, so the prefix is all that
        // the checks have to vary.
        const std::string body = name == "UiModifierSmall" ? "Body/" : "Modifier/";
        // The two views are reached through their own types, so these lambdas choose by name and
        // let the checks below be written once.
        const auto setParts = [&](int count) {
            if (name == "UiModifierSmall") {
                root->GetComponent<UiModifierSmall>()->SetPartsCount(count);
            } else {
                root->GetComponent<UiModifierAnimation>()->SetPartsCount(count);
            }
        };
        const auto setCount = [&](int count) {
            if (name == "UiModifierSmall") {
                root->GetComponent<UiModifierSmall>()->SetCount(count);
            } else {
                root->GetComponent<UiModifierAnimation>()->SetCount(count);
            }
        };
        if (name == "UiModifierSmall") {
            root->GetComponent<UiModifierSmall>()->Load(*uiFactory, 7);
        } else {
            root->GetComponent<UiModifierAnimation>()->Load(*uiFactory, 7);
        }
        RunFrames(2);
        EXPECT_EQ(TextAt(root, body + "Title"), "Horns");
        if (name == "UiModifierAnimation") {
            EXPECT_EQ(TextAt(root, "Description"), "Horns");
        }
        // Modifier 7 has rarity 3, which selects the epic sprites for border, bar and icon alike.
        EXPECT_EQ(SpriteAt(root, body + "Border"), "modifier_epic_border");
        EXPECT_EQ(SpriteAt(root, body + "Progressbar/Fill"), "modifier_epic_progressbar");
        EXPECT_EQ(SpriteAt(root, body + "RarityIcon"), "modifier_epic_icon");

        // 3 of the 10 parts that the library asks for fill the bar to 0.3. The text shows the gain
        // and not the total.
        setParts(3);
        EXPECT_EQ(TextAt(root, body + "PartsCount"), "+3");
        EXPECT_TRUE(ActiveAt(root, body + "PartsCount"));
        EXPECT_FALSE(ActiveAt(root, body + "Count"));
        EXPECT_TRUE(ActiveAt(root, body + "Progressbar"));
        EXPECT_TRUE(ActiveAt(root, body + "RarityIcon"));
        EXPECT_FLOAT_EQ(At(root, body + "Progressbar")->GetComponent<engine::Slider>()->value(),
                        0.3f);

        // Switches the same view from parts to whole modifiers. A whole one has no progress to
        // show, so the bar, the parts text and the rarity icon must all go off again.
        setCount(2);
        EXPECT_EQ(TextAt(root, body + "Count"), "+2");
        EXPECT_TRUE(ActiveAt(root, body + "Count"));
        EXPECT_FALSE(ActiveAt(root, body + "PartsCount"));
        EXPECT_FALSE(ActiveAt(root, body + "Progressbar"));
        EXPECT_FALSE(ActiveAt(root, body + "RarityIcon"));
    }
}

TEST_F(RewardViewsTest, AModifierTheLibraryDoesNotHoldLeavesTheViewAsItWas) {
    engine::GameObject* root = Create("UiModifierAnimation");
    auto* view = root->GetComponent<UiModifierAnimation>();
    // The good load comes first to give the view a state that the unknown id 404 could spoil.
    view->Load(*uiFactory, 8);
    view->Load(*uiFactory, 404);
    view->SetPartsCount(2);
    RunFrames(2);
    EXPECT_EQ(TextAt(root, "Modifier/Title"), "Halo");
    EXPECT_EQ(SpriteAt(root, "Modifier/Border"), "modifier_season_border");
    // 2 / 4 = 0.5: the divisor is still the 4 parts of modifier 8, so the failed load has kept the
    // number of parts as well as the title and the border.
    EXPECT_FLOAT_EQ(At(root, "Modifier/Progressbar")->GetComponent<engine::Slider>()->value(),
                    0.5f);
}

TEST_F(RewardViewsTest, SmallItemsGrowFromTheirScaleIn0204AndShrinkAwayIn017) {
    for (const std::string name :
         {"UiDropSmallAnimation", "UiCardSmall", "UiModifierSmall", "UiOfferItem"}) {
        SCOPED_TRACE(name);
        engine::GameObject* root = Create(name);
        auto* item = root->GetComponent<UiDropSmallBaseAnim>();
        // Starts at an uneven half size on purpose: the checks below then tell growing from the
        // present scale apart from growing from 0, as the large views do.
        root->transform()->Find("Body")->SetLocalScale({0.5f, 0.5f, 0.5f});
        int shown = 0;
        int hidden = 0;

        item->Show([&] { ++shown; });
        EXPECT_FLOAT_EQ(ScaleAt(root, "Body"), 0.5f);
        EXPECT_FALSE(ActiveAt(root, "Body/Glow"));
        // Peak at frame 7 as with the large views, but settled after 5 more: 7 + 4 = 11 is one
        // frame short, and the twelfth brings the callback.
        RunFrames(7);
        EXPECT_NEAR(ScaleAt(root, "Body"), 1.1f, 1e-3);
        EXPECT_TRUE(ActiveAt(root, "Body/Glow"));
        RunFrames(4);
        EXPECT_EQ(shown, 0);
        RunFrames(1);
        EXPECT_NEAR(ScaleAt(root, "Body"), 1.0f, 1e-3);
        EXPECT_EQ(shown, 1);

        // Leaving takes 10 frames as it does for the large views: the glow goes off at once, the
        // body swells to 1.1 by frame 5 and is gone at frame 10.
        item->Hide([&] { ++hidden; });
        EXPECT_FALSE(ActiveAt(root, "Body/Glow"));
        RunFrames(5);
        EXPECT_NEAR(ScaleAt(root, "Body"), 1.1f, 1e-3);
        RunFrames(5);
        EXPECT_NEAR(ScaleAt(root, "Body"), 0.0f, 1e-3);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(RewardViewsTest, OfferItemFramesByKindAndRarity) {
    struct Case {
        EDropType type;
        EModifierRarityType rarity;
        const char* title;
        const char* frame;
        const char* frameSprite;
        const char* icon;
    };
    // The kind picks the frame, and rarity counts for modifiers alone: the currency item is given
    // Rare and still gets the gold frame. Rarity 0 falls back to the common border. The slot row
    // shows its own icon although the test passes the energy one.
    const Case cases[] = {
        {EDropType::SLOT, EModifierRarityType::Common, "", "BorderBase", "frame_base",
         "slot_icon_78x78"},
        {EDropType::MODIFIERS, EModifierRarityType::Rare, "Horns", "BorderRarity",
         "modifier_rare_border", "energy_92x92"},
        {EDropType::MODIFIERS, static_cast<EModifierRarityType>(0), "Horns", "BorderRarity",
         "modifier_common_border", "energy_92x92"},
        {EDropType::CURRENCY2, EModifierRarityType::Rare, "Coins", "BorderGold", "frame_gold",
         "energy_92x92"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        engine::GameObject* root = Create("UiOfferItem");
        root->GetComponent<UiOfferItem>()->Load(uiFactory->GetSprite("energy_92x92"), "3",
                                                       c.type, c.title, c.rarity);
        EXPECT_EQ(TextAt(root, "Body/Count"), "+3");
        // An empty title must switch its node off, not leave an empty label on.
        EXPECT_EQ(ActiveAt(root, "Body/Title"), std::string(c.title) != "");
        // Checks all three frames, so that exactly one is on and the other two are off.
        for (const char* frame : {"BorderBase", "BorderRarity", "BorderGold"}) {
            EXPECT_EQ(ActiveAt(root, std::string("Body/") + frame), std::string(frame) == c.frame);
        }
        EXPECT_EQ(SpriteAt(root, std::string("Body/") + c.frame), c.frameSprite);
        EXPECT_EQ(SpriteAt(root, "Body/Icon"), c.icon);
    }
}

TEST_F(RewardViewsTest, PriceShowsItsFirstPartAboveZeroOrTheDefaultKind) {
    struct Case {
        int diamonds, coins, energy, adverts, defaultPrice;
        const char* icon;
        const char* count;
        int numCount;
    };
    // The parts are tried in the order currency 1, currency 2, energy, adverts: the first row has
    // 5 and 100 and shows the 5, the second has 7 energy and 2 adverts and shows the 7. The
    // default kind counts only when all four are zero, and kind 0 gives the same icon as kind 2.
    const Case cases[] = {
        {5, 100, 0, 0, 1, "currency1_72x72", "5", 5},
        {0, 0, 7, 2, 1, "energy_92x92", "7", 7},
        {0, 0, 0, 2, 1, "adv_icon_128x128", "2", 2},
        // All zero: the default kind's icon, "0", and the number of the last part shown stays.
        {0, 0, 0, 0, 2, "currency2_72x72", "0", 2},
        {0, 0, 0, 0, 0, "currency2_72x72", "0", 2},
    };
    // A single view serves all the rows, which is what the last two rely on: their number 2 is
    // left over from the advert row, while the text already reads "0". Reordering the rows would
    // change the expected numbers.
    engine::GameObject* root = Create("UiPrice");
    auto* price = root->GetComponent<UiPrice>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        kestrune::Price value;
        value.Currency1.value = c.diamonds;
        value.Currency2.value = c.coins;
        value.Energy.value = c.energy;
        value.Adv.value = c.adverts;
        price->Load(value, *uiFactory, c.defaultPrice);
        EXPECT_EQ(SpriteAt(root, "Icon"), c.icon);
        EXPECT_EQ(TextAt(root, "Count"), c.count);
        EXPECT_EQ(price->NumCount(), c.numCount);
    }
}

TEST_F(RewardViewsTest, PlainViewsShowWhatTheyAreGiven) {
    engine::GameObject* drop = Create("UiDrop");
    // The text is shown as given, with no plus sign added, so a range such as "10-20" works as
    // well as a number.
    drop->GetComponent<UiDrop>()->Load(uiFactory->GetSprite("currency2_72x72"), "10-20");
    EXPECT_EQ(SpriteAt(drop, "Icon"), "currency2_72x72");
    EXPECT_EQ(TextAt(drop, "Count"), "10-20");
    drop->GetComponent<UiDrop>()->SetText("+15");
    EXPECT_EQ(TextAt(drop, "Count"), "+15");

    engine::GameObject* offer = Create("UiCurrencyOfferItem");
    // Switched off beforehand so that the last check on this item proves that Load turns the count
    // on by itself.
    At(offer, "Count")->SetActive(false);
    offer->GetComponent<UiCurrencyOfferItem>()->Load(uiFactory->GetSprite("currency2_72x72"),
                                                     "500");
    EXPECT_EQ(SpriteAt(offer, "Icon"), "currency2_72x72");
    EXPECT_EQ(TextAt(offer, "Count"), "500");
    EXPECT_TRUE(ActiveAt(offer, "Count"));

    for (const std::string name : {"UiCard", "UiCardSmall"}) {
        engine::GameObject* card = Create(name);
        // The large card keeps its nodes directly under the root, the small one under Body, where
        // its show animation scales them.
        const std::string body = name == "UiCard" ? "" : "Body/";
        if (name == "UiCard") {
            card->GetComponent<UiCard>()->Load("cards/1.png", 4);
        } else {
            card->GetComponent<UiCardSmall>()->Load("cards/1.png", 4);
        }
        EXPECT_EQ(TextAt(card, body + "Age"), "Age 4") << name;
        EXPECT_TRUE(At(card, body + "Loader")->GetComponent<CharacterLoader>()->IsPlaying())
            << name;
    }
}

}  // namespace
}  // namespace uitest
