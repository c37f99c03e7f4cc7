/*
 * Opens the small device and build widgets from their shipped templates and checks what their
 * labels and buttons show. Each test sets a global engine value, such as the time scale, the
 * target frame rate or the clock, lets frames pass so that the widget reads it, and then looks at
 * the parts by path. Widgets that refresh on a period need time to run and not just one frame.
 */
#include "HudFixture.h"

#include "debug/hud/AppStatsWidget.h"
#include "debug/hud/BuildDateWidget.h"
#include "debug/hud/FpsWidget.h"
#include "debug/hud/HeapWidget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace debugtest {
namespace {

using kestrune::debugging::HeapWidget;

class DeviceWidgetsTest : public HudTest {
protected:
    // The path starts at the opened widget, and the part must exist and carry a Text, since the
    // results are not checked for null here.
    engine::Text* Label(const std::string& path) {
        return Part(path)->GetComponent<engine::Text>();
    }
    bool Interactable(const std::string& path) {
        return Part(path)->GetComponent<engine::Button>()->IsInteractable();
    }
};

TEST_F(DeviceWidgetsTest, FramesPerSecondFollowTheTimeScaleAndPickTheirColour) {
    struct Case {
        float timeScale;
        const char* shown;
        engine::Color color;
    };
    // At 60 steps a second the shown rate is 60 times the time scale: 0.25 gives 15.0 and 0 gives
    // 0.0. The colours are green, yellow and red, and red and green values alone tell them apart.
    const Case cases[] = {{1.0f, "60.0", {0, 1, 0, 1}},
                          {0.25f, "15.0", {1, 0.92156863f, 0.015686275f, 1}},
                          {0.0f, "0.0", {1, 0, 0, 1}}};
    SetStep(1.0f / 60.0f);
    OpenWidget("FpsWidget");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        // The first wait uses up the period that still mixes frames of the old scale; the second
        // fills one with the new scale only.
        RunFor(0.55);  // a whole period at the new scale
        RunFor(0.5);
        EXPECT_EQ(WidgetText("Text"), c.shown);
        EXPECT_FLOAT_EQ(Label("Text")->color().g, c.color.g);
        EXPECT_FLOAT_EQ(Label("Text")->color().r, c.color.r);
    }
}

TEST_F(DeviceWidgetsTest, TheCurrentTargetFrameRateHasItsButtonOff) {
    OpenWidget("FrameRateWidget");
    // Set after the widget is open, so the buttons must follow a change made elsewhere and not
    // only the value at the start.
    engine::Time::SetTargetFrameRate(45);
    RunFrames(1);
    EXPECT_TRUE(Interactable("Fr30Btn"));
    EXPECT_FALSE(Interactable("Fr45Btn"));
    EXPECT_TRUE(Interactable("Fr60Btn"));
    Press("Fr30Btn");
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // No button stands for 50, so none is switched off.
    engine::Time::SetTargetFrameRate(50);
    RunFrames(1);
    EXPECT_TRUE(Interactable("Fr30Btn") && Interactable("Fr45Btn") && Interactable("Fr60Btn"));
}

TEST_F(DeviceWidgetsTest, TheHeapShowsWholeMegabytes) {
    // 52428800 is 50 times 1024 times 1024. One byte less gives 49, so the value is cut down and
    // not rounded.
    EXPECT_EQ(HeapWidget::HeapText(52428799), "49Mb");
    EXPECT_EQ(HeapWidget::HeapText(52428800), "50Mb");
    OpenWidget("HeapWidget");
    EXPECT_TRUE(WidgetText("Text").ends_with("Mb"));
    Press("");  // the body gives freed memory back
    RunFor(1.1);
    EXPECT_TRUE(WidgetText("Text").ends_with("Mb"));
}

TEST_F(DeviceWidgetsTest, FactWidgetsFillTheirLabels) {
    // The clock stands at its epoch, so the text checked below cannot come from the current time.
    engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
        engine::SystemClock::TimePoint{}, std::chrono::hours(2)));
    OpenWidget("BuildDateWidget");
    EXPECT_EQ(WidgetText("Text"), "11/15/2024 11:59:56") << "the build moment in local time";

    // Takes the overlay down and sets up a new one within the test. The calls go in this order
    // because the test framework has already run SetUp and will run TearDown at the end, so the
    // pairs stay balanced.
    HudTest::TearDown();
    HudTest::SetUp();
    OpenWidget("ScreenInfoWidget");
    RunFrames(1);
    EXPECT_EQ(WidgetText("Horizontal"), std::to_string(engine::Screen::width()));
    EXPECT_EQ(WidgetText("Vertical"), std::to_string(engine::Screen::height()));

    HudTest::TearDown();
    HudTest::SetUp();
    OpenWidget("MemoryWidget");
    EXPECT_TRUE(WidgetText("Text").ends_with(" Mb"));

    HudTest::TearDown();
    HudTest::SetUp();
    OpenWidget("MaxTexSizeWidget");
    EXPECT_EQ(WidgetText("Text"), "0");
}

TEST_F(DeviceWidgetsTest, WithoutAnAdvertisingIdTheStatusReadsFalse) {
    OpenWidget("IDFAWidget");
    EXPECT_EQ(WidgetText("Status"), "False");
    EXPECT_EQ(WidgetText("Id"), "");
    // There is no id to copy here, and the press must still do no harm to the widget, which closes
    // on the next button.
    Press("CopyBtn");
    Press("CloseBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
}

TEST_F(DeviceWidgetsTest, AppStatsShowTheVersionAndCloseAfterSendingTheLog) {
    OpenWidget("AppStatsWidget");
    EXPECT_FALSE(WidgetText("BuildVersion").empty());
    EXPECT_EQ(WidgetText("LibraryInfo"), "-");
    // This button also closes the widget; the frame lets the removal finish before the count.
    Press("KibanaBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
}

}  // namespace
}  // namespace debugtest
