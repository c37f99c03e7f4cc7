/*
 * Follows an audio source through playing, pausing, looping and being disabled, by stepping frames
 * of fixed length. The fixture gives a source a clip of one second and sets the step to 0.1
 * seconds, so ten frames play it through once. The tests read time() and isPlaying() after a known
 * number of frames.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetStep(0.1f);
        object_ = engine::GameObject::Create("Speaker");
        source_ = object_->AddComponent<AudioSource>().get();
        source_->SetClip(engine::Object::Make<AudioClip>("beep", 1.0f));
    }

    std::shared_ptr<engine::GameObject> object_;
    // A plain pointer that does not keep the component alive; object_ owns it.
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
    EXPECT_FALSE(source_->playOnAwake());
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    RunFrames(5);
    // Five steps of 0.1 add up to 0.5 with rounding, hence the tolerance.
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
    RunFrames(5);
    EXPECT_FALSE(source_->isPlaying());
    // After ten steps the clip's end is reached, and the position goes back to zero.
    EXPECT_FLOAT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchScalesTime) {
    source_->SetLoop(true);
    source_->SetPitch(2.0f);
    source_->Play();
    RunFrames(6);
    EXPECT_TRUE(source_->isPlaying());
    // Six frames at double pitch advance 6 * 0.1 * 2 = 1.2 seconds, which wraps around the one
    // second clip to 0.2.
    EXPECT_NEAR(source_->time(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhateverTheTimeScale) {
    // At scale zero game time stands still, yet three frames still move the sound by 0.3.
    engine::Time::SetTimeScale(0.0f);
    source_->Play();
    RunFrames(3);
    EXPECT_NEAR(source_->time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTime) {
    source_->Play();
    RunFrames(2);
    source_->Pause();
    RunFrames(3);
    EXPECT_FALSE(source_->isPlaying());
    // The three paused frames add nothing, so the position stays at the two played before; UnPause
    // goes on from there.
    EXPECT_NEAR(source_->time(), 0.2f, 1e-4f);
    source_->UnPause();
    RunFrames(1);
    EXPECT_NEAR(source_->time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
    source_->Play();
    object_->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    // Play on an inactive object does not throw: it logs a message and leaves the source stopped.
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(logged().back().text, "Can not play a disabled audio source");
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    source_->SetPlayOnAwake(true);
    // The source was already enabled when the flag was set, so it is switched off and on to pass
    // through enabling again.
    source_->SetEnabled(false);
    source_->SetEnabled(true);
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndANewClipStops) {
    source_->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
    source_->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source_->volume(), 0.0f);
    source_->Play();
    // Replacing the clip while it plays stops the source, and the new one does not start by
    // itself.
    source_->SetClip(engine::Object::Make<AudioClip>("other", 2.0f));
    EXPECT_FALSE(source_->isPlaying());
    source_->SetClip(nullptr);
    // With no clip, Play is accepted but nothing plays.
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
    source_->Play();
    // Destroyed while playing; the frames that follow must run without touching the dead source.
    // There is no value to compare, so getting through them is the test.
    engine::Object::Destroy(object_);
    RunFrames(3);
    SUCCEED();
}

}  // namespace
