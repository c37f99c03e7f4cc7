/*
 * Checks how far a dissolve effect hides the graphic beside it, and how the effect is read from a
 * prefab template. The fixture puts an Image and the effect on one object, and the tests change
 * the factor or the enabled flag and then ask for the visible fraction. The template test builds
 * an object of its own from JSON instead.
 */
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIDissolve.h"
#include "platform/json/Value.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::UIDissolve;

class UIDissolveTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // The template test names its components by type string, so the types are registered
        // before a prefab is instantiated.
        engine::EngineComponents::RegisterAll();
        picture = MakeRect(MakeCanvas(), "Picture", {100.0f, 100.0f});
        image = picture->AddComponent<engine::Image>().get();
        dissolve = picture->AddComponent<UIDissolve>().get();
    }

    engine::GameObject* picture = nullptr;
    engine::Image* image = nullptr;
    UIDissolve* dissolve = nullptr;
};

TEST_F(UIDissolveTest, TheFactorStaysBetweenWholeAndGone) {
    struct Case {
        float set;
        float factor;
    };
    // Values outside 0 to 1 are clamped: -0.5 becomes 0 and 3 becomes 1.
    for (const Case c :
         {Case{-0.5f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
        dissolve->SetEffectFactor(c.set);
        EXPECT_FLOAT_EQ(dissolve->effectFactor(), c.factor) << c.set;
    }
    // The effect finds the Image on its own object without being given it.
    EXPECT_EQ(dissolve->graphic(), image);
}

TEST_F(UIDissolveTest, OnlyAnEnabledEffectTakesAwayFromTheGraphic) {
    dissolve->SetEffectFactor(0.75f);
    // What stays visible is one minus the factor, here 1 - 0.75.
    EXPECT_FLOAT_EQ(UIDissolve::VisibleFraction(picture), 0.25f);
    dissolve->SetEnabled(false);
    EXPECT_FLOAT_EQ(UIDissolve::VisibleFraction(picture), 1.0f);
    dissolve->SetEnabled(true);
    dissolve->SetEffectFactor(1.0f);
    EXPECT_FLOAT_EQ(UIDissolve::VisibleFraction(picture), 0.0f);
    // A null object counts as wholly visible.
    EXPECT_FLOAT_EQ(UIDissolve::VisibleFraction(nullptr), 1.0f);
}

TEST_F(UIDissolveTest, TemplatesGiveTheFactorAndTheSwitch) {
    const engine::Prefab prefab(
        json::Value::parse(R"({"name": "Card", "components": [
            {"type": "Image"}, {"type": "UIDissolve", "effectFactor": 0.4, "enabled": false}]})"),
        "Card", [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
            // This template refers to no assets, so the resolver has nothing to find.
            return nullptr;
        });
    const std::shared_ptr<engine::GameObject> card = engine::Instantiate(prefab);
    auto* made = card->GetComponent<UIDissolve>();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->effectFactor(), 0.4f);
    EXPECT_FALSE(made->enabled());
}

}  // namespace
