/*
 * Checks the dark overlay that covers the screen during the tutorial and leaves holes over chosen
 * objects. Showing it paints the holes into a mask texture on a separate canvas, gives that
 * texture to the overlay and fades the overlay in; hiding fades it out and drops the texture. The
 * fixture builds by hand the scene objects the hider works on, and the tests drive time with
 * RunFor to catch each state between its start and its end.
 */
#include "tutorial/tools/TutorialHider.h"

#include "app/UiScaler.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport {
namespace {

using kestrune::TutorialHider;
using kestrune::TutorialHiderHole;
using State = kestrune::TutorialHider::State;

class TutorialHiderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        overlay = MakeRect(canvas, "Hider", {1080.0f, 1920.0f});
        overlay->AddComponent<engine::RawImage>();
        maskCanvas = MakeCanvas("MaskCanvas");
        container = MakeRect(maskCanvas, "Container", {1080.0f, 1920.0f});
        // Off from the start, and expected off again once a mask has been painted.
        maskCanvas->SetActive(false);
        auto camera = engine::GameObject::Create("MaskCamera");
        maskCamera = camera->AddComponent<engine::Camera>().get();
        // The template for the holes has no parent and stays inactive.
        maskImage = MakeRect(nullptr, "MaskImage", {10.0f, 10.0f});
        maskImage->AddComponent<engine::Image>();
        maskImage->SetActive(false);
        auto scalerObject = engine::GameObject::Create("Scaler");
        scaler = scalerObject->AddComponent<kestrune::UiScaler>().get();
        target = MakeRect(canvas, "Target", {200.0f, 100.0f}, {100.0f, 50.0f});
        targetImage = target->AddComponent<engine::Image>().get();

        // Created last, since it receives pointers to the objects built above; TearDown destroys
        // it before the base class cleans up.
        hider = std::make_unique<TutorialHider>(
            TutorialHider::Scene{overlay, canvas->GetComponent<engine::Canvas>(),
                                 maskCanvas->GetComponent<engine::Canvas>(), maskCamera, maskImage},
            scaler);
    }
    void TearDown() override {
        hider.reset();
        UiTest::TearDown();
    }
    engine::RawImage* Overlay() const { return overlay->GetComponent<engine::RawImage>(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* maskCanvas = nullptr;
    engine::GameObject* container = nullptr;
    engine::Camera* maskCamera = nullptr;
    engine::GameObject* maskImage = nullptr;
    kestrune::UiScaler* scaler = nullptr;
    engine::GameObject* target = nullptr;
    engine::Image* targetImage = nullptr;
    std::unique_ptr<TutorialHider> hider;
};

TEST_F(TutorialHiderTest, StartsOffAndClear) {
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(hider->CurrentState(), State::Inactive);
    EXPECT_FLOAT_EQ(hider->Alpha(), 0.0f);
}

TEST_F(TutorialHiderTest, FadesInWithItsMaskThenShowsAgainAtOnce) {
    int shown = 0;
    hider->Show({}, [&] { ++shown; });
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(hider->CurrentState(), State::FadeIn);
    ASSERT_NE(hider->MaskTexture(), nullptr);
    EXPECT_EQ(hider->MaskTexture()->width(), 1080);
    EXPECT_EQ(hider->MaskTexture()->height(), 1920);
    EXPECT_EQ(Overlay()->texture(), hider->MaskTexture());
    EXPECT_FALSE(maskCanvas->activeSelf());
    // The fade in ends between 0.15 and 0.22 s, and only then does the callback come and the state
    // change.
    RunFor(0.15);
    EXPECT_EQ(shown, 0);
    RunFor(0.07);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hider->CurrentState(), State::Active);
    EXPECT_FLOAT_EQ(hider->Alpha(), TutorialHider::MAX_ALPHA);

    const auto first = hider->MaskTexture();
    // The overlay is fully visible already, so the callback comes inside the call without a new
    // fade, but the mask is painted anew with the hole.
    hider->Show({TutorialHiderHole::FromGuiObjectRect(*targetImage, 0.0f)}, [&] { ++shown; });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hider->CurrentState(), State::Active);
    EXPECT_NE(hider->MaskTexture(), first);
    // What was put into the container for the painting must be gone afterwards, or old holes would
    // appear in the next mask.
    EXPECT_EQ(container->transform()->childCount(), 0);
}

TEST_F(TutorialHiderTest, FadesRunAtAConstantRate) {
    int shown = 0;
    hider->Show({}, [&] { ++shown; });
    RunFor(0.1);
    // Fading in gains about 3.5 a second, and fading out loses about twice that. After 0.03 s some
    // 0.14 is left, and after 0.08 s nothing.
    EXPECT_NEAR(hider->Alpha(), 0.35f, 0.03f);
    // Out from about 0.35 in about 0.05 s; the waiting show callback is dropped.
    hider->TryHide();
    EXPECT_EQ(hider->CurrentState(), State::FadeOut);
    RunFor(0.03);
    EXPECT_EQ(hider->CurrentState(), State::FadeOut);
    RunFor(0.05);
    EXPECT_EQ(hider->CurrentState(), State::Inactive);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(hider->MaskTexture(), nullptr);
    EXPECT_EQ(shown, 0);
    // Hiding an overlay that is already off changes nothing.
    hider->TryHide();
    EXPECT_EQ(hider->CurrentState(), State::Inactive);
}

TEST_F(TutorialHiderTest, ShowDuringAFadeOutFadesInFromWhereItIs) {
    hider->Show({}, nullptr);
    RunFor(0.25);
    hider->TryHide();
    RunFor(0.05);
    const float alpha = hider->Alpha();
    EXPECT_NEAR(alpha, 0.35f, 0.03f);
    int shown = 0;
    hider->Show({}, [&] { ++shown; });
    EXPECT_EQ(hider->CurrentState(), State::FadeIn);
    RunFor(0.08);
    EXPECT_EQ(shown, 0);
    // From 0.35 the rest takes about 0.1 s, so it is done by 0.13 s. A fade starting again from
    // zero would still be running then.
    RunFor(0.05);
    EXPECT_EQ(shown, 1);
}

TEST_F(TutorialHiderTest, MirroredImageGivesANegativeWidth) {
    const TutorialHiderHole plain = TutorialHiderHole::FromGuiObjectRect(*targetImage, 0.0f);
    EXPECT_EQ(plain.CanvasRect, (engine::Rect{0.0f, 0.0f, 200.0f, 100.0f}));
    EXPECT_EQ(plain.Image.get(), targetImage);
    EXPECT_FALSE(plain.IsSliced);

    target->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    targetImage->SetType(engine::Image::Type::Sliced);
    const TutorialHiderHole mirrored = TutorialHiderHole::FromGuiObjectRect(*targetImage, 0.0f);
    // The rectangle starts at the right edge, 200, and runs 200 to the left, so it covers the same
    // area while its sign keeps the mirroring.
    EXPECT_EQ(mirrored.CanvasRect, (engine::Rect{200.0f, 0.0f, -200.0f, 100.0f}));
    EXPECT_TRUE(mirrored.IsSliced);

    const TutorialHiderHole padded =
        TutorialHiderHole::FromGuiObjectRect(*target, nullptr, false, 20.0f);
    // The padding of 20 is a total, 10 on each side. The target is still mirrored, so x moves out
    // to 200 + 10 = 210 and the width to -200 - 20 = -220, while y becomes -10 and the height 120.
    EXPECT_EQ(padded.CanvasRect, (engine::Rect{210.0f, -10.0f, -220.0f, 120.0f}));
}

// The hole is cut where its object stands: the whole of it, and nothing beside it, whatever the
// mask image's own pivot (the scene's template keeps the default, the centre).
TEST_F(TutorialHiderTest, TheHoleCoversItsObjectWhole) {
    auto* maskRect = dynamic_cast<engine::RectTransform*>(maskImage->transform());
    ASSERT_NE(maskRect, nullptr);
    maskRect->SetPivot({0.5f, 0.5f});
    // The mask canvas is tied to the mask camera, so that what the camera renders into the texture
    // includes the hole.
    maskCanvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    maskCanvas->GetComponent<engine::Canvas>()->SetWorldCamera(maskCamera);
    hider->Show({TutorialHiderHole::FromGuiObjectRect(*targetImage, 0.0f)}, nullptr);
    const auto mask = hider->MaskTexture();
    ASSERT_NE(mask, nullptr);
    // The target spans x 540..740 and y 960..1060 of the 1080 x 1920 picture.
    const auto painted = [&](int x, int y) { return mask->GetPixel(x, y).a > 0.5f; };
    struct Point {
        const char* where;
        int x, y;
        bool inHole;
    };
    // The inner points lie 5 pixels from two corners and at the centre, the outer ones 30 to 40
    // pixels beyond each side. A hole shifted by half its size, as a wrongly handled pivot would
    // give, fails on both kinds.
    for (const Point& point : {Point{"lower left", 545, 965, true},
                               Point{"upper right", 735, 1055, true},
                               Point{"centre", 640, 1010, true},
                               Point{"left of it", 500, 990, false},
                               Point{"below it", 600, 930, false},
                               Point{"right of it", 780, 1010, false},
                               Point{"above it", 640, 1100, false}}) {
        EXPECT_EQ(painted(point.x, point.y), point.inHole) << point.where;
    }
}

TEST_F(TutorialHiderTest, ScreenChangesRepaintOnceAfterTheDelay) {
    hider->Show({TutorialHiderHole::FromGuiObjectRect(*targetImage, 0.0f)}, nullptr);
    RunFor(0.25);
    const auto painted = hider->MaskTexture();
    // Two changes 0.1 s apart lead to one new texture, present 0.22 s after the first. The last
    // 0.3 s show that no second painting follows.
    scaler->OnRectDimensionsChanged.Raise();
    RunFor(0.1);
    scaler->OnRectDimensionsChanged.Raise();
    EXPECT_EQ(hider->MaskTexture(), painted);
    RunFor(0.12);
    const auto repainted = hider->MaskTexture();
    EXPECT_NE(repainted, painted);
    RunFor(0.3);
    EXPECT_EQ(hider->MaskTexture(), repainted);
}

TEST_F(TutorialHiderTest, DisposeSwitchesEverythingOff) {
    hider->Show({}, nullptr);
    // Disposed in the middle of the fade in, so a running animation must be stopped as well.
    RunFor(0.05);
    hider->Dispose();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(hider->CurrentState(), State::Inactive);
    EXPECT_EQ(Overlay()->texture(), nullptr);
    EXPECT_FLOAT_EQ(Overlay()->color().a, 0.0f);
    // A screen change after Dispose must do no harm. The wait is longer than the repaint delay, so
    // a repaint still scheduled would run within this test.
    scaler->OnRectDimensionsChanged.Raise();
    RunFor(0.3);
}

}  // namespace
}  // namespace testsupport
