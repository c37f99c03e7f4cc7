/*
 * Builds UI objects from JSON templates and checks that the named components, their properties and
 * their references arrive in the live objects. Make parses a template into a prefab, resolves its
 * asset names through a small lookup and instantiates it. The tests then inspect the result, click
 * it or instantiate it again to see what a copy keeps. The last test builds its image directly and
 * follows the material a graphic falls back to.
 */
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using engine::GameObject;

// A screen from a template: a canvas with a scroll view and a button with a label.
const char* kScreen = R"({
  "name": "Screen",
  "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "size": [1080, 1920]},
  "components": [{"type": "Canvas", "sortingOrder": 2}],
  "children": [
    {"name": "List", "rect": {"size": [400, 400], "anchoredPosition": [0, 400]},
     "components": [{"type": "Image", "color": "#FFFFFF80"},
                    {"type": "ScrollRect", "content": "@List/Content", "horizontal": false,
                     "movementType": "Clamped"}],
     "children": [{"name": "Content",
                   "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                            "size": [0, 1000]}}]},
    {"name": "Ok", "rect": {"size": [300, 120]},
     "components": [{"type": "Image", "sprite": "button", "imageType": "Sliced",
                     "fillAmount": 0.5},
                    {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                   "components": [{"type": "Text", "text": "<color=red>OK</color>",
                                   "fontSize": 40, "alignment": "MiddleCenter",
                                   "raycastTarget": false}]}]}
  ]})";

class CanvasComponentsTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // Has to come before Make, since templates name their component types by text and those
        // names are looked up in the registry.
        engine::EngineComponents::RegisterAll();
        sprite =
            engine::Sprite::CreatePlaceholder("button", {64.0f, 32.0f}, engine::Color::white());
    }

    std::shared_ptr<GameObject> Make(const char* text) {
        const engine::Prefab prefab(
            json::Value::parse(text), "Screen",
            [this](std::string_view name, const std::type_info&)
                -> std::shared_ptr<engine::Object> { return name == "button" ? sprite : nullptr; });
        return engine::Instantiate(prefab);
    }

    std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(CanvasComponentsTest, EveryUiTypeIsRegisteredByName) {
    for (const char* name : {"Canvas",
                             "CanvasScaler",
                             "CanvasGroup",
                             "Camera",
                             "EventSystem",
                             "Image",
                             "RawImage",
                             "Text",
                             "Mask",
                             "RectMask2D",
                             "SoftMask",
                             "Button",
                             "Toggle",
                             "ToggleGroup",
                             "Slider",
                             "Scrollbar",
                             "ScrollRect",
                             "Dropdown",
                             "InputField",
                             "HorizontalLayoutGroup",
                             "VerticalLayoutGroup",
                             "GridLayoutGroup",
                             "LayoutElement",
                             "ContentSizeFitter",
                             "SpriteRenderer",
                             "ParticleSystem",
                             "Animator",
                             "PlayableDirector"}) {
        // A null result means that a template naming this type could not create it; the name is
        // printed to tell which one.
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    }
}

TEST_F(CanvasComponentsTest, TemplatesBuildWorkingUi) {
    auto screen = Make(kScreen);
    // Instantiating adds "(Clone)" to the root's name, so the paths start with it. TextAt gives
    // the text without its colour markup, while the label's own text keeps the tags.
    EXPECT_EQ(TextAt("Screen(Clone)/Ok"), "OK");
    auto* image = testsupport::FindByPath("Screen(Clone)/Ok")->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(image->type(), engine::Image::Type::Sliced);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    auto* label = testsupport::FindByPath("Screen(Clone)/Ok/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(label->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->raycastTarget());

    int clicks = 0;
    testsupport::FindByPath("Screen(Clone)/Ok")
        ->GetComponent<engine::Button>()
        ->onClick()
        .AddListener([&clicks] { ++clicks; });
    // The label is stretched over the whole button but is no raycast target, so the click goes to
    // the button beneath it.
    ASSERT_TRUE(Click("Screen(Clone)/Ok"));
    EXPECT_EQ(clicks, 1);

    auto* scroll =
        testsupport::FindByPath("Screen(Clone)/List")->GetComponent<engine::ScrollRect>();
    // The template names the content by the path "@List/Content"; here it must have become a
    // reference to the live object.
    EXPECT_EQ(scroll->content()->gameObject()->name(), "Content");
    EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Position 0 is the bottom of the list. The content is 1000 high in a view of 400, so it has
    // moved up by 1000 - 400 = 600.
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 600.0f, 1e-3f);
}

TEST_F(CanvasComponentsTest, ATextOutlineComesFromTheTemplateAndStaysInCopies) {
    auto screen = Make(R"({"name": "Title", "components": [{"type": "Text", "text": "Mystery",
        "outlineColor": "#FF800040", "outlineDistance": [2, -1.5]}]})");
    auto copy = engine::Instantiate(*screen);
    for (GameObject* object : {screen.get(), copy.get()}) {
        const auto* title = object->GetComponent<engine::Text>();
        // The colour's digits are read in pairs, with alpha last: FF is 1, 80 is 128/255, 00 is 0
        // and 40 is 64/255.
        EXPECT_EQ(title->outlineColor(),
                  (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}))
            << object->name();
        EXPECT_EQ(title->outlineDistance(), (engine::Vector2{2.0f, -1.5f})) << object->name();
    }

    auto plain = Make(R"({"name": "Plain", "components": [{"type": "Text", "text": "Plain"}]})");
    const auto* text = plain->GetComponent<engine::Text>();
    EXPECT_EQ(text->outlineDistance(), engine::Vector2::zero()) << "no outline unless asked";
    const std::vector<std::string> lines = text->GetLines();
    auto* outlined = screen->GetComponent<engine::Text>();
    // Both texts now have the same words and otherwise default settings, so a difference in their
    // lines could come only from the outline.
    outlined->SetText("Plain");
    EXPECT_EQ(outlined->GetLines(), lines) << "the outline leaves the layout alone";
}

TEST_F(CanvasComponentsTest, CopiesOfLiveUiKeepTheirProperties) {
    auto screen = Make(kScreen);
    // The source here is a live object, not a prefab, so the values have to be taken from the
    // components themselves.
    auto copy = engine::Instantiate(*screen);
    auto* label = copy->transform()->Find("Ok/Label")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "<color=red>OK</color>");
    EXPECT_EQ(label->fontSize(), 40);
    auto* scroll =
        copy->transform()->Find("List")->gameObject()->GetComponent<engine::ScrollRect>();
    // The reference must follow the copy: it points at the content inside the copied hierarchy,
    // not at the one in the original screen. The cast is needed because Find returns the general
    // transform type.
    EXPECT_EQ(scroll->content(),
              dynamic_cast<engine::RectTransform*>(copy->transform()->Find("List/Content")));
}

TEST_F(CanvasComponentsTest, AnUnknownEnumNameNamesTheField) {
    const char* wrong = R"({"name": "Bad", "rect": {},
        "components": [{"type": "Text", "alignment": "Sideways"}]})";
    try {
        Make(wrong);
        // Reached only if Make did not throw; without it a template accepted by mistake would let
        // the test pass.
        FAIL() << "expected a bind error";
    } catch (const engine::BindError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("alignment"));
    }
}

}  // namespace

namespace {

TEST_F(CanvasComponentsTest, AGraphicWithoutAMaterialUsesTheDefaultOne) {
    auto* image = MakeRect(MakeCanvas(), "Picture", {10, 10})->AddComponent<engine::Image>().get();
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material(), engine::Graphic::defaultMaterial());

    // Made from the default material, so it looks the same but is a separate object. The
    // comparisons are by pointer and therefore tell the two apart.
    auto own = engine::Object::Make<engine::Material>(*image->material());
    image->SetMaterial(own);
    EXPECT_EQ(image->material(), own);
    // Null does not leave the image without a material but brings back the default one.
    image->SetMaterial(nullptr);
    EXPECT_EQ(image->material(), engine::Graphic::defaultMaterial());
}

}  // namespace
