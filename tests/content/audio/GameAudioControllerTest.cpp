/*
 * Drives AppAudio and GameAudioController on top of an initialised AudioController: background
 * music, volume tweens, a full stop and pitched sounds. The background music plays on the source
 * that FindAudioSource resolves from the owner, either its own component or the one shared by its
 * class. The first kind ignores the music switch and the second follows it. Tweens run over
 * frames, so tests count 0.1 s frames against the duration.
 */
#include "content/audio/GameAudioController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/audio/AppAudio.h"
#include "content/audio/AudioTestSupport.h"

namespace audiotest {
namespace {

using kestrune::audio::AppAudio;
using kestrune::audio::GameAudioController;

class GameAudioControllerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioController::AddDatabase(shared);
        // The catalog is in place and music is on, so background music starts to fade in as soon
        // as a test asks for it.
        AudioController::Init(settings);
    }

    // The background music of the app at full volume, its fade-in over.
    engine::AudioSource& BackgroundMusic(AppAudio& app) {
        app.PlayBackgroundMusic();
        RunFrames(10);
        // Looked up after playing, because a shared source may not exist before then.
        return *AudioController::FindAudioSource(app);
    }
};

TEST_F(GameAudioControllerTest, BackgroundMusicLoopsOnTheSharedAppAudioSourceAndFollowsTheSwitch) {
    auto& app = Owner<AppAudio>("App");

    app.PlayBackgroundMusic();

    engine::AudioSource* source = SharedSource("AppAudio");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(AudioController::FindAudioSource(app), source);
    EXPECT_EQ(source->clip()->name(), "background");
    EXPECT_TRUE(source->loop());
    RunFrames(10);
    EXPECT_NEAR(source->volume(), 1.0f, 1e-4);

    settings->SetIsMusicEnabled(false);
    // The volume is 0.9 at the switch and 0.0 after nine frames, and the source stops on the
    // tenth.
    RunFrames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(GameAudioControllerTest, BackgroundMusicOnTheAppsOwnSourceIgnoresTheSwitch) {
    auto& app = Owner<AppAudio>("App", true);
    auto& source = BackgroundMusic(app);
    EXPECT_EQ(&source, OwnSource(app));

    settings->SetIsMusicEnabled(false);
    RunFrames(12);

    EXPECT_TRUE(source.isPlaying());
    // The owner's own source was used, so no shared one was created.
    EXPECT_EQ(SharedSource("AppAudio"), nullptr);
}

TEST_F(GameAudioControllerTest, SetVolumeTweensAPlayingSourceOverTheDuration) {
    auto& app = Owner<AppAudio>("App");
    auto& source = BackgroundMusic(app);

    app.SetVolumeBackgroundMusic(0.3f, 1.0f);
    RunFrames(5);
    // Half the duration has passed; the bounds accept any easing between the two volumes.
    EXPECT_GT(source.volume(), 0.3f);
    EXPECT_LT(source.volume(), 1.0f);
    RunFrames(5);
    EXPECT_NEAR(source.volume(), 0.3f, 1e-4);

    app.SetVolumeBackgroundMusic(1.0f, 1.0f);
    RunFrames(10);
    EXPECT_NEAR(source.volume(), 1.0f, 1e-4);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(GameAudioControllerTest, SetVolumeOnASourceThatDoesNotPlayDoesNothing) {
    settings->SetIsMusicEnabled(false);
    auto& app = Owner<AppAudio>("App");
    app.PlayBackgroundMusic();
    engine::AudioSource* source = SharedSource("AppAudio");
    ASSERT_FALSE(source->isPlaying());

    app.SetVolumeBackgroundMusic(0.3f, 1.0f);
    // No source at all: nothing either.
    GameAudioController::SetVolume(Owner<ChestView>("Chest"), 0.3f, 1.0f);
    // Twelve frames exceed the ten of the duration, so a tween to 0.3 would have shown in the
    // volume.
    RunFrames(12);

    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(GameAudioControllerTest, ASourceDestroyedUnderAVolumeTweenEndsTheTween) {
    auto& app = Owner<AppAudio>("App", true);
    auto& source = BackgroundMusic(app);
    app.SetVolumeBackgroundMusic(0.3f, 1.0f);
    RunFrames(2);

    // Two of the ten frames have run, so the tween is still active when its target goes. The
    // source reference must not be used after this.
    engine::Object::Destroy(&source);
    RunFrames(3);

    const auto reported = std::count_if(logged().begin(), logged().end(), [](const auto& line) {
        return line.text.find("DOFade: the tween's target was destroyed") != std::string::npos;
    });
    // One report over three frames shows that the tween ended instead of reporting again on the
    // next frame.
    EXPECT_EQ(reported, 1);
}

TEST_F(GameAudioControllerTest, StopAudioStopsMusicAtOnceAndSharedSounds) {
    auto& app = Owner<AppAudio>("App");
    auto& music = BackgroundMusic(app);
    auto& chest = Owner<ChestView>("Chest");
    GameAudioController::PlaySound(chest, "new_ui_click_04", 0.42f);
    engine::AudioSource* click = SharedSource("ChestView");
    ASSERT_TRUE(click->isPlaying());
    // A sound takes its volume at once, without the fade-in that music gets.
    EXPECT_FLOAT_EQ(click->volume(), 0.42f);

    GameAudioController::StopAudio();

    // No frame has run since the stop, so a gradual fade-out would still leave the music playing
    // here.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);
    EXPECT_FALSE(click->isPlaying());
}

TEST_F(GameAudioControllerTest, PlaySoundOnAGivenSourceSetsItsPitch) {
    auto& chest = Owner<ChestView>("Chest", true);

    GameAudioController::PlaySound(OwnSource(chest), "chest_open_01", 0.8f, false,
                                   GameAudioController::EType::Sound, 1.25f);

    EXPECT_TRUE(OwnSource(chest)->isPlaying());
    EXPECT_FLOAT_EQ(OwnSource(chest)->pitch(), 1.25f);
    EXPECT_FLOAT_EQ(OwnSource(chest)->volume(), 0.8f);
}

}  // namespace
}  // namespace audiotest
