/*
 * Checks that a rarity label puts the right sprite on its plate and the item's title in its text,
 * for both kinds of library item it accepts. Each test feeds one label a series of items, so a
 * case can depend on the sprite left by the case before. The same id may mean different things for
 * the two kinds: 5 is common for a card but season for a modifier.
 */
#include "ui/cards/RarityLabel.h"

#include "support/UiTestHelpers.h"

#include "content/library/CharRarityLibItem.h"
#include "content/library/ModifierRarityLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::RarityLabel;

// "@" alone points at the node that holds the component, so the label draws on the Image beside
// it. Names without "@" are looked up in the asset map.
constexpr const char* kLabel = R"({
    "name": "Rarity", "rect": {"size": [100, 30]},
    "components": [{"type": "Image"},
                   {"type": "RarityLabel", "_image": "@", "_title": "@Title", "_common": "common",
                    "_rare": "rare", "_epic": "epic", "_legendary": "legendary", "_season": "season"}],
    "children": [{"name": "Title", "rect": {"size": [100, 30]}, "components": [{"type": "Text"}]}]})";

class RarityLabelTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RarityLabel::RegisterComponent();
        for (const char* name : {"common", "rare", "epic", "legendary", "season"})
            assets[name] = TestSprite(name);
        object = BuildTemplate(kLabel, MakeCanvas()->transform(), assets);
        label = object->GetComponent<RarityLabel>();
        plate = object->GetComponent<engine::Image>();
    }

    struct Case {
        int id;
        const char* sprite;  // after the cases before it
    };

    TemplateAssets assets;
    std::shared_ptr<engine::GameObject> object;
    RarityLabel* label = nullptr;
    engine::Image* plate = nullptr;
};

TEST_F(RarityLabelTest, CardRaritiesShowOnboardingAsCommonAndLeaveOthers) {
    // 5 follows legendary, so finding common shows that it was really mapped. 9 has no sprite of
    // its own and leaves the plate as the case before set it.
    for (const Case& c : {Case{4, "legendary"}, Case{5, "common"}, Case{2, "rare"}, Case{3, "epic"},
                          Case{1, "common"}, Case{9, "common"}}) {
        kestrune::CharRarityLibItem item;
        item.id = c.id;
        item.title = "T" + std::to_string(c.id);
        label->SetRarity(item);
        EXPECT_EQ(plate->sprite(), assets[c.sprite]) << c.id;
        // The title is replaced even for an id that leaves the sprite alone.
        EXPECT_EQ(TextAt("Canvas/Rarity/Title"), item.title);
    }
}

TEST_F(RarityLabelTest, ModifierRaritiesHaveASeasonPlate) {
    for (const Case& c :
         {Case{5, "season"}, Case{1, "common"}, Case{4, "legendary"}, Case{0, "legendary"}}) {
        kestrune::ModifierRarityLibItem item;
        item.id = c.id;
        item.title = "M" + std::to_string(c.id);
        label->SetRarity(item);
        EXPECT_EQ(plate->sprite(), assets[c.sprite]) << c.id;
        EXPECT_EQ(TextAt("Canvas/Rarity/Title"), item.title);
    }
}

}  // namespace
}  // namespace uitest
