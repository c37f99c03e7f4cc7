/*
 * Checks how shared and owned audio sources react to the music and sound switches, sampling volume
 * frame by frame. Changes reach AudioController through the settings object given to Init, so
 * music asked for before Init is assigned but silent. A fade takes its first step of 0.1 inside
 * the call that starts it, which is why the expected lists begin one step further on. Music
 * started by PlayClip climbs to the requested volume, while music restarted by a switch or by Init
 * climbs to 0.7.
 */
#include "content/audio/AudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/audio/AudioTestSupport.h"

namespace audiotest {
namespace {

// Frames are 0.1 s, so every frame is one fade step.
class AudioSwitchingTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioController::AddDatabase(shared);
        // The window has no source of its own, so its music lands on the source shared by its
        // class, which the switches control.
        window_ = &Owner<RewardWindow>("Window");
    }

    // Starts the background music on the shared source of RewardWindow.
    engine::AudioSource& PlayMusicClip(float volume = 1.0f) {
        AudioController::PlayClip(*window_, "background", volume, true, EType::Music);
        return *SharedSource("RewardWindow");
    }

    // Music at full volume, its fade-in over.
    engine::AudioSource& FullMusic() {
        AudioController::Init(settings);
        auto& source = PlayMusicClip();
        // PlayClip already leaves the volume at 0.1, so nine frames reach 1.0 and the tenth is
        // spare.
        RunFrames(10);
        return source;
    }

    static void ExpectVolumes(const std::vector<float>& actual, const std::vector<float>& expected,
                              const std::string& label) {
        ASSERT_EQ(actual.size(), expected.size()) << label;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // The tolerance absorbs the rounding that builds up when 0.1f is added again and
            // again.
            EXPECT_NEAR(actual[i], expected[i], 1e-4) << label << ", frame " << i + 1;
        }
    }

private:
    RewardWindow* window_ = nullptr;
};

TEST_F(AudioSwitchingTest, MusicFadesInByATenthEveryTenthOfASecondUpToItsVolume) {
    AudioController::Init(settings);
    struct Case {
        float volume;
        std::vector<float> afterEachFrame;
    };
    const Case cases[] = {
        {1.0f, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f}},
        // Stops at the first step at or above the volume.
        {0.42f, {0.2f, 0.3f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::string label = "volume " + std::to_string(c.volume);
        // The cases share one source, so the call must also restart the fade: the first case
        // leaves the volume at 1.0, and the next begins at 0.1 again.
        auto& source = PlayMusicClip(c.volume);
        EXPECT_TRUE(source.isPlaying()) << label;
        EXPECT_NEAR(source.volume(), c.volume > 0.0f ? 0.1f : 0.0f, 1e-4) << label;

        ExpectVolumes(VolumesOver(source, 12), c.afterEachFrame, label);
        EXPECT_TRUE(source.isPlaying()) << label;
        EXPECT_TRUE(source.loop()) << label;
    }
}

TEST_F(AudioSwitchingTest, MusicSwitchedOffFadesOutOverASecondAndStops) {
    auto& source = FullMusic();

    settings->SetIsMusicEnabled(false);

    EXPECT_NEAR(source.volume(), 0.9f, 1e-4);
    ExpectVolumes(VolumesOver(source, 9), {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f},
                  "fade-out");
    EXPECT_TRUE(source.isPlaying());
    // Zero comes one frame before the stop: 0.9 at the switch, nine frames down to 0.0, and the
    // source stops on the tenth.
    RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSwitchingTest, MusicSwitchedBackOnRestartsAtSevenTenthsWhateverItsVolumeWas) {
    auto& source = FullMusic();
    settings->SetIsMusicEnabled(false);
    // Ten frames finish the fade-out and stop the source, so the restart below begins from
    // silence.
    RunFrames(12);

    settings->SetIsMusicEnabled(true);

    EXPECT_TRUE(source.isPlaying());
    // Read before any frame runs, while a restarted clip is still at its beginning.
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    ExpectVolumes(VolumesOver(source, 8), {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f},
                  "fade-in");
    EXPECT_EQ(source.clip()->name(), "background");
}

TEST_F(AudioSwitchingTest, SwitchingBackOnDuringAFadeOutEndsTheFadeOut) {
    auto& source = FullMusic();
    settings->SetIsMusicEnabled(false);
    RunFrames(3);

    settings->SetIsMusicEnabled(true);
    // The volume had dropped to 0.6, so the fade-out needed seven more frames to stop the source;
    // fifteen go well past that point.
    RunFrames(15);

    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.volume(), 0.7f, 1e-4);
}

TEST_F(AudioSwitchingTest, SwitchingOffDuringAFadeInEndsTheFadeIn) {
    AudioController::Init(settings);
    auto& source = PlayMusicClip();
    RunFrames(3);

    settings->SetIsMusicEnabled(false);

    // Three frames had raised the fade-in to 0.4, and the switch itself takes it down to 0.3.
    ExpectVolumes(VolumesOver(source, 3), {0.2f, 0.1f, 0.0f}, "fade-out");
    RunFrames(7);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(AudioSwitchingTest, ForcedStopEndsMusicAtOnceAndCancelsFadeOuts) {
    auto& source = FullMusic();
    // Starts a gradual stop, leaving a fade-out pending for the forced stop to cancel.
    AudioController::StopMusic(false);
    RunFrames(2);

    AudioController::StopMusic(true);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);

    // The cancelled fade-out must not stop the music that plays next.
    PlayMusicClip();
    RunFrames(15);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.volume(), 1.0f, 1e-4);
}

TEST_F(AudioSwitchingTest, MusicAskedForBeforeInitOrWhileOffWaitsForTheSwitch) {
    settings->SetIsMusicEnabled(false);
    auto& early = PlayMusicClip();
    EXPECT_FALSE(early.isPlaying());
    AudioController::Init(settings);
    // Asking again after Init must not start it either, since the switch is still off; the clip
    // stays on the source for later.
    PlayMusicClip();
    RunFrames(3);
    EXPECT_FALSE(early.isPlaying());
    EXPECT_EQ(early.clip()->name(), "background");

    settings->SetIsMusicEnabled(true);
    RunFrames(10);

    EXPECT_TRUE(early.isPlaying());
    EXPECT_NEAR(early.volume(), 0.7f, 1e-4);
}

TEST_F(AudioSwitchingTest, InitWithMusicOnRestartsSharedMusicAssignedBefore) {
    auto& early = PlayMusicClip();
    EXPECT_FALSE(early.isPlaying());

    AudioController::Init(settings);
    RunFrames(10);

    EXPECT_TRUE(early.isPlaying());
    // The music was asked for at 1.0, but the restart by Init uses 0.7, as the switch does.
    EXPECT_NEAR(early.volume(), 0.7f, 1e-4);
}

TEST_F(AudioSwitchingTest, SoundsSwitchedOffStopAtOnceAndLaterOnesAreOnlyAssigned) {
    AudioController::Init(settings);
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");
    engine::AudioSource* source = SharedSource("ChestView");
    ASSERT_TRUE(source->isPlaying());

    settings->SetIsSoundsEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    // The clip is replaced although nothing sounds, so the source holds the last one asked for.
    AudioController::PlayClip(chest, "chest_open_01");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "chest_open_01");

    // Switching back on plays nothing by itself; the next sound plays.
    settings->SetIsSoundsEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    AudioController::PlayClip(chest, "chest_appear");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSwitchingTest, AnOwnersOwnSourceKeepsPlayingWhateverTheSwitches) {
    AudioController::Init(settings);
    auto& music = Owner<RewardWindow>("Music", true);
    auto& sound = Owner<ChestView>("Sound", true);
    AudioController::PlayClip(music, "background", 1.0f, true, EType::Music);
    AudioController::PlayClip(sound, "chest_appear");
    RunFrames(10);

    settings->SetIsMusicEnabled(false);
    settings->SetIsSoundsEnabled(false);
    // Twelve frames outlast the ten a music fade-out needs, so a source caught by the switch would
    // have stopped by now.
    RunFrames(12);

    EXPECT_TRUE(OwnSource(music)->isPlaying());
    EXPECT_NEAR(OwnSource(music)->volume(), 1.0f, 1e-4);
    EXPECT_TRUE(OwnSource(sound)->isPlaying());
}

TEST_F(AudioSwitchingTest, CheckingTheInnerStateReappliesUnchangedSwitches) {
    auto& source = FullMusic();
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");

    // With false, unchanged switches cause no work; with true they are applied again regardless.
    AudioController::CheckSoundState(false);
    EXPECT_NEAR(source.volume(), 1.0f, 1e-4);
    EXPECT_TRUE(SharedSource("ChestView")->isPlaying());

    // Sounds on leaves them alone; music on restarts it at 0.7.
    AudioController::CheckSoundState(true);
    EXPECT_TRUE(SharedSource("ChestView")->isPlaying());
    EXPECT_NEAR(source.volume(), 0.1f, 1e-4);
    RunFrames(10);
    EXPECT_NEAR(source.volume(), 0.7f, 1e-4);
}

}  // namespace
}  // namespace audiotest
