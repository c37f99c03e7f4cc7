/*
 * Checks that a like panel built from a JSON template passes the sprites and count given to Load
 * on to its three children.
 */
#include "ui/widgets/LikePanel.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::LikePanel;

class LikePanelTest : public testsupport::UiTest {};

TEST_F(LikePanelTest, LoadShowsASlicedPlateTheIconAndThePlainCount) {
    LikePanel::RegisterComponent();
    // The "@" names bind the panel's fields to the children, so a renamed child needs its
    // reference changed too.
    auto object = BuildTemplate(R"({"name": "Likes", "rect": {"size": [100, 40]},
        "components": [{"type": "LikePanel", "_imageBack": "@Back", "_count": "@Count",
                        "_imageIcon": "@Icon"}],
        "children": [{"name": "Back", "rect": {"size": [100, 40]}, "components": [{"type": "Image"}]},
                     {"name": "Count", "rect": {"size": [60, 40]}, "components": [{"type": "Text"}]},
                     {"name": "Icon", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})",
                                MakeCanvas()->transform());
    auto back = TestSprite("back");
    auto icon = TestSprite("icon");
    // The two sprites are distinct, so a swap of plate and icon would fail below.
    object->GetComponent<LikePanel>()->Load(back, icon, 12345);

    auto* backImage =
        object->transform()->Find("Back")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(backImage->sprite(), back);
    // The template names no image type, so slicing is not something it asks for.
    EXPECT_EQ(backImage->type(), engine::Image::Type::Sliced);
    EXPECT_EQ(
        object->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite(),
        icon);
    // Five digits are enough to show that the count gets no thousands separator and no shortening.
    EXPECT_EQ(testsupport::ReadText(*object->transform()->Find("Count")->gameObject()), "12345");
}

}  // namespace
}  // namespace uitest
