#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using engine::RectTransform;
using engine::Slider;
using testing::ElementsAre;

// A 400 wide slider from 10 to 20, its fill and handle areas covering it.
class SliderTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* object = MakeRect(MakeCanvas(), "Slider", {400.0f, 40.0f});
        object->AddComponent<engine::Image>();
        auto stretch = [](engine::GameObject* area) {
            auto* rect = dynamic_cast<RectTransform*>(area->transform());
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            return rect;
        };
        RectTransform* fillArea = stretch(MakeRect(object, "Fill Area", {}));
        RectTransform* handleArea = stretch(MakeRect(object, "Handle Area", {}));
        fill =
            dynamic_cast<RectTransform*>(MakeRect(fillArea->gameObject(), "Fill", {})->transform());
        fill->SetSizeDelta({0.0f, 0.0f});
        handle = dynamic_cast<RectTransform*>(
            MakeRect(handleArea->gameObject(), "Handle", {20.0f, 0.0f})->transform());
        slider = object->AddComponent<Slider>().get();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetMinValue(10.0f);
        slider->SetMaxValue(20.0f);
        slider->onValueChanged().AddListener([this](float value) { values.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesClampRoundAndShowInTheFillAndHandle) {
    struct Case {
        float set;
        bool whole;
        float value;
        float normalised;
    };
    const Case cases[] = {{15.0f, false, 15.0f, 0.5f},
                          {25.0f, false, 20.0f, 1.0f},
                          {-3.0f, false, 10.0f, 0.0f},
                          {12.6f, true, 13.0f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_NEAR(slider->normalizedValue(), c.normalised, 1e-5f);
        EXPECT_NEAR(fill->anchorMax().x, c.normalised, 1e-5f);
        EXPECT_NEAR(handle->anchorMin().x, c.normalised, 1e-5f);
    }
}

TEST_F(SliderTest, ValueEventsComeOnlyFromChangesThatNotify) {
    slider->SetValue(12.0f);
    slider->SetValue(12.0f);
    slider->SetValueWithoutNotify(18.0f);
    EXPECT_THAT(values, ElementsAre(12.0f));
    EXPECT_FLOAT_EQ(slider->value(), 18.0f);
}

TEST_F(SliderTest, PressingSetsTheValueFromThePointer) {
    // A quarter of the way along the 400 pixels that start at 340.
    ClickAt({440.0f, 960.0f});
    EXPECT_NEAR(slider->value(), 12.5f, 1e-4f);
    DragAt({440.0f, 960.0f}, {200.0f, 0.0f}, 2);
    EXPECT_NEAR(slider->value(), 17.5f, 1e-4f);
}

}  // namespace
