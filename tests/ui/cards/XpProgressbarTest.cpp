/*
 * Tests an experience bar that picks its sprites by rarity and moves a slider either at once or
 * over 0.2 s. The fixture holds the slider and both images next to the bar, so tests can see what
 * the bar did to them and can also move the slider behind its back. Between them the value tests
 * fix two rules: a running animation wins over a value set at once, and a repeated value is
 * ignored.
 */
#include "ui/cards/XpProgressbar.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ECharacterRarityType;
using kestrune::ui::XpProgressbar;

// The Slider node carries the background image as well as the slider itself, so _bg and _slider
// name the same node. The fill image is the slider's fillRect.
constexpr const char* kBar = R"({
    "name": "Bar", "rect": {"size": [200, 20]},
    "components": [{"type": "XpProgressbar", "_title": "@Label", "_slider": "@Slider",
                    "_fill": "@Slider/Fill", "_bg": "@Slider",
                    "_commonBg": "commonBg", "_commonFill": "commonFill", "_rareBg": "rareBg",
                    "_rareFill": "rareFill", "_epicBg": "epicBg", "_epicFill": "epicFill",
                    "_legendaryBg": "legendaryBg", "_legendaryFill": "legendaryFill"}],
    "children": [{"name": "Slider", "rect": {"size": [200, 20]},
                  "components": [{"type": "Image"}, {"type": "Slider", "fillRect": "@Slider/Fill"}],
                  "children": [{"name": "Fill", "rect": {"size": [0, 0]},
                                "components": [{"type": "Image"}]}]},
                 {"name": "Label", "rect": {"size": [200, 20]}, "components": [{"type": "Text"}]}]})";

class XpProgressbarTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        XpProgressbar::RegisterComponent();
        // 20 frames of 0.01 s make up one full 0.2 s animation.
        SetStep(0.01f);
        for (const char* rarity : {"common", "rare", "epic", "legendary"}) {
            assets[std::string(rarity) + "Bg"] = TestSprite(std::string(rarity) + "Bg");
            assets[std::string(rarity) + "Fill"] = TestSprite(std::string(rarity) + "Fill");
        }
        object = BuildTemplate(kBar, MakeCanvas()->transform(), assets);
        bar = object->GetComponent<XpProgressbar>();
        slider = object->transform()->Find("Slider")->gameObject()->GetComponent<engine::Slider>();
        bg = object->transform()->Find("Slider")->gameObject()->GetComponent<engine::Image>();
        fill =
            object->transform()->Find("Slider/Fill")->gameObject()->GetComponent<engine::Image>();
    }

    TemplateAssets assets;
    std::shared_ptr<engine::GameObject> object;
    XpProgressbar* bar = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* bg = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(XpProgressbarTest, RarityPicksFillAndBackground) {
    struct Case {
        int rarity;
        const char* look;
    };
    // 0 is checked straight after 2 and must still show rare, while 1 after it proves that the
    // look can change again.
    for (const Case& c : {Case{3, "epic"}, Case{5, "common"}, Case{4, "legendary"}, Case{2, "rare"},
                          Case{0, "rare"}, Case{1, "common"}}) {
        bar->SetRarity(static_cast<ECharacterRarityType>(c.rarity));
        EXPECT_EQ(fill->sprite(), assets[std::string(c.look) + "Fill"]) << c.rarity;
        EXPECT_EQ(bg->sprite(), assets[std::string(c.look) + "Bg"]) << c.rarity;
    }
}

TEST_F(XpProgressbarTest, AnimatedValueRunsLinearlyOverAFifthOfASecond) {
    bar->SetValue(0.2f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    bar->SetValue(0.6f, true);
    RunFrames(10);
    // After 0.1 s, half the time, a linear run from 0.2 to 0.6 stands at 0.4. An eased curve could
    // miss this value.
    EXPECT_NEAR(slider->value(), 0.4f, 1e-3);
    RunFrames(10);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

TEST_F(XpProgressbarTest, AValueSetAtOnceWhileAnimatingIsDropped) {
    bar->SetValue(0.0f, false);
    bar->SetValue(1.0f, true);
    // 0.05 s into the run, so the call below arrives while the slider is still on its way to 1.
    RunFrames(5);
    bar->SetValue(0.3f, false);
    // Brings the total to 0.25 s, past the end of the animation, which must reach its own target
    // of 1.
    RunFrames(20);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // Once the tween is over, values set at once apply again.
    bar->SetValue(0.3f, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
}

TEST_F(XpProgressbarTest, TheSameValueAgainDoesNothing) {
    bar->SetValue(0.5f, false);
    // Moves the slider without telling the bar. The bar compares with the last value it was given,
    // 0.5, and not with the slider, so the next call starts no animation and 0.9 stays.
    slider->SetValue(0.9f);
    bar->SetValue(0.5f, true);
    RunFrames(30);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
}

}  // namespace
}  // namespace uitest
