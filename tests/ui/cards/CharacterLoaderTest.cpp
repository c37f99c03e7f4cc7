/*
 * Drives a loader widget, built from a small JSON template, through Play, Stop, Abort and Dispose,
 * and reads back its playing flag and which objects are active. The fixture builds a new widget
 * for each test and fixes the frame step, so a number of frames stands for a known span of time.
 * Stop ends in a fade that takes frames, while the other three calls act at once.
 */
#include "ui/cards/CharacterLoader.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

#include "ui/widgets/WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::CharacterLoader;

// Loader and spinner both start inactive, so a test that finds them active knows that Play did it.
constexpr const char* kLoader = R"({
    "name": "Loader", "active": false, "rect": {"size": [100, 100]},
    "components": [{"type": "CharacterLoader", "_animatorLoader": "@Spinner", "_imageBack": "@Back"}],
    "children": [{"name": "Back", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
                 {"name": "Spinner", "active": false, "rect": {"size": [50, 50]},
                  "components": [{"type": "Animator"}]}]})";

class CharacterLoaderTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CharacterLoader::RegisterComponent();
        SetStep(0.05f);
        object = BuildTemplate(kLoader, MakeCanvas()->transform());
        loader = object->GetComponent<CharacterLoader>();
        spinner =
            object->transform()->Find("Spinner")->gameObject()->GetComponent<engine::Animator>();
        back = object->transform()->Find("Back")->gameObject()->GetComponent<engine::Image>();
    }

    std::shared_ptr<engine::GameObject> object;
    CharacterLoader* loader = nullptr;
    engine::Animator* spinner = nullptr;
    engine::Image* back = nullptr;
};

TEST_F(CharacterLoaderTest, PlayShowsTheSpinner) {
    loader->Play();
    EXPECT_TRUE(loader->IsPlaying());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(spinner->gameObject()->activeSelf());
    EXPECT_TRUE(spinner->enabled());
}

TEST_F(CharacterLoaderTest, StopFadesThePlateThenHidesTheLoader) {
    loader->Play();
    loader->Stop();
    EXPECT_FALSE(spinner->gameObject()->activeSelf());
    EXPECT_FALSE(spinner->enabled());
    // 5 frames of 0.05 s are 0.25 s of a 0.5 s fade. Out-quad gives 1 - (1 - 0.5)² = 0.75 of the
    // way, so alpha has gone from 1 to 0.25.
    RunFrames(5);  // half-way, with the default out-quad ease
    EXPECT_NEAR(back->color().a, 0.25f, 0.01f);
    EXPECT_TRUE(loader->IsPlaying());
    EXPECT_TRUE(object->activeSelf());
    RunFrames(5);
    EXPECT_FLOAT_EQ(back->color().a, 0.0f);
    EXPECT_FALSE(loader->IsPlaying());
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(CharacterLoaderTest, StopWithoutPlayDoesNothing) {
    loader->Stop();
    // 0.6 s, longer than the whole fade, so a fade started by mistake would show in the alpha.
    RunFrames(12);
    EXPECT_FLOAT_EQ(back->color().a, 1.0f);
}

TEST_F(CharacterLoaderTest, AbortDuringTheFadeHidesAtOnceAndTheFadeNeverEnds) {
    loader->Play();
    loader->Stop();
    RunFrames(3);
    loader->Abort();
    EXPECT_FALSE(loader->IsPlaying());
    EXPECT_FALSE(object->activeSelf());

    // A new round: the stale fade must not hide the loader again.
    loader->Play();
    // The aborted fade had 0.35 s left; 0.6 s runs well past the moment it would have ended.
    RunFrames(12);
    EXPECT_TRUE(loader->IsPlaying());
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(CharacterLoaderTest, DisposeResetsFromAnyState) {
    loader->Play();
    loader->Dispose();
    EXPECT_FALSE(loader->IsPlaying());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(spinner->enabled());
}

}  // namespace
}  // namespace uitest
