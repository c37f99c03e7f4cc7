/*
 * Checks two glows that circle a frame's edge from opposite corners. A JSON template builds the
 * frame and its children, with the inset as the one variable. Init computes the paths and places
 * the glows, Show starts the motion and the particles, and Dispose stops both. Time advances in
 * fixed steps of 0.01 s, so positions can be worked out from a frame count.
 */
#include "ui/widgets/FrameRun.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

#include <vector>

namespace uitest {
namespace {

using kestrune::ui::FrameRun;
using V3 = engine::Vector3;

std::string FrameTemplate(float offset) {
    // Names with "@" bind the component's fields to the children listed below. The offset is
    // spliced in as a bare number, for example 10.000000.
    return R"({"name": "Frame", "rect": {"size": [200, 300]},
        "components": [{"type": "FrameRun", "_leftBottomParticle": "@LeftFx",
                        "_rightTopParticle": "@RightFx", "_rectTransformBack": "@Back",
                        "_rectTransformLeftBottomGlow": "@LeftGlow",
                        "_rectTransformRightTopGlow": "@RightGlow", "_offset": )" +
           std::to_string(offset) + R"(}],
        "children": [{"name": "Back", "rect": {"size": [200, 300]}},
                     {"name": "LeftGlow", "rect": {"size": [10, 10]}},
                     {"name": "RightGlow", "rect": {"size": [10, 10]}},
                     {"name": "LeftFx", "rect": {"size": [1, 1]}},
                     {"name": "RightFx", "rect": {"size": [1, 1]}}]})";
}

class FrameRunTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Registration comes before any Make, because the template names the component by its
        // type.
        FrameRun::RegisterComponent();
        SetStep(0.01f);
    }
    // Puts a new frame on a new canvas and refreshes both fields together, as frame points into
    // object.
    void Make(float offset) {
        object = BuildTemplate(FrameTemplate(offset), MakeCanvas()->transform());
        frame = object->GetComponent<FrameRun>();
    }
    engine::Transform* Child(const char* name) const { return object->transform()->Find(name); }

    std::shared_ptr<engine::GameObject> object;
    FrameRun* frame = nullptr;
};

void ExpectPath(const std::vector<V3>& actual, const std::vector<V3>& expected) {
    // Guards the indexing below. A failure here leaves only this helper, and the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << i;
    }
}

TEST_F(FrameRunTest, PathsRunClockwiseHalfALapApart) {
    struct Case {
        float offset;
        float x, y;  // the inset top-right corner
    };
    // The corner is half the 200 by 300 back less the offset: 100 - 10 = 90 and 150 - 10 = 140.
    for (const Case& c : {Case{0.0f, 100.0f, 150.0f}, Case{10.0f, 90.0f, 140.0f}}) {
        Make(c.offset);
        frame->Init();
        // Five points for four corners: the first is repeated at the end to close the lap.
        ExpectPath(
            frame->LeftBottomPath(),
            {{-c.x, -c.y, 0}, {-c.x, c.y, 0}, {c.x, c.y, 0}, {c.x, -c.y, 0}, {-c.x, -c.y, 0}});
        ExpectPath(frame->RightTopPath(),
                   {{c.x, c.y, 0}, {c.x, -c.y, 0}, {-c.x, -c.y, 0}, {-c.x, c.y, 0}, {c.x, c.y, 0}});
        // Init alone already puts the glows at the start of their paths, while the particles stay
        // off until Show.
        EXPECT_NEAR(Child("LeftGlow")->localPosition().x, -c.x, 1e-4);
        EXPECT_NEAR(Child("RightGlow")->localPosition().y, c.y, 1e-4);
        EXPECT_FALSE(Child("LeftFx")->gameObject()->activeSelf());
        EXPECT_FALSE(Child("RightFx")->gameObject()->activeSelf());
    }
}

TEST_F(FrameRunTest, ShowRunsBothGlowsRoundTheFrameUntilDisposed) {
    Make(10.0f);
    frame->Init();
    frame->Show();
    EXPECT_TRUE(Child("LeftFx")->gameObject()->activeSelf());

    // A lap of 920 units in 4 s: a quarter lap up the left side and down the right one.
    RunFrames(100);
    // The lap is 2 * (180 + 280) = 920, so one second covers 230 units: the left glow climbs from
    // -140 to 90 and the right one drops from 140 to -90. A frame moves 2.3 units, so a tolerance
    // of 0.5 catches a slip of one frame.
    EXPECT_NEAR(Child("LeftGlow")->localPosition().x, -90.0f, 0.5f);
    EXPECT_NEAR(Child("LeftGlow")->localPosition().y, 90.0f, 0.5f);
    EXPECT_NEAR(Child("RightGlow")->localPosition().x, 90.0f, 0.5f);
    EXPECT_NEAR(Child("RightGlow")->localPosition().y, -90.0f, 0.5f);

    RunFrames(300);  // a lap later both are back at their start, still going
    EXPECT_NEAR(Child("LeftGlow")->localPosition().y, -140.0f, 0.5f);

    frame->Dispose();
    const V3 stopped = Child("LeftGlow")->localPosition();
    // Half a second of motion would be 115 units, so an exact match proves that the glow stands
    // still.
    RunFor(0.5);
    EXPECT_EQ(Child("LeftGlow")->localPosition(), stopped);
    EXPECT_FALSE(Child("RightFx")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
