/*
 * Checks the static AudioController, which finds a clip by name in the added databases and plays
 * it on an audio source. Given an owner, it takes the owner's own source first, or else one shared
 * by all owners of the same class and made on first use. Given a source, it plays on that one
 * directly. Music and sound switches from the settings passed to Init decide whether a clip
 * starts. Databases, shared sources and settings are state kept between calls, so the order of
 * Init, AddDatabase, PlayClip and Dispose matters.
 */
#include "content/audio/AudioController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/audio/AudioTestSupport.h"
#include "platform/engine/core/Log.h"

namespace audiotest {
namespace {

using engine::LogType;

// Adds Init to the common audio fixture; a test that needs the state before Init uses AudioTest
// directly.
class AudioControllerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioController::Init(settings);
    }
};

TEST_F(AudioControllerTest, PlayingBeforeAnyCatalogOnlyWarns) {
    auto& chest = Owner<ChestView>("Chest");
    // The second argument gives the owner an audio source of its own, which is fetched here to try
    // the overload that takes a source.
    auto& own = *Owner<ChestView>("Own", true).gameObject()->GetComponent<engine::AudioSource>();

    AudioController::PlayClip(chest, "chest_appear");
    AudioController::PlayClip(&own, "chest_appear");

    // Both overloads give the same warning, one each.
    EXPECT_EQ(CountLogged("Audio database not loaded, try playClip: chest_appear"), 2);
    // The missing database is noticed before a source is looked for, so no shared root is left
    // behind.
    EXPECT_EQ(engine::GameObject::Find("SharedAudioSources"), nullptr);
    EXPECT_FALSE(own.isPlaying());
    EXPECT_EQ(own.clip(), nullptr);
}

TEST_F(AudioControllerTest, FirstSoundOfAClassMakesTheSharedSourceOfThatClass) {
    AudioController::AddDatabase(shared);
    auto& first = Owner<ChestView>("Chest A");
    auto& second = Owner<ChestView>("Chest B");
    auto& window = Owner<RewardWindow>("Window");
    // This message marks the making of a shared source; counting it later shows that a second one
    // was not made.
    const std::string created =
        "Can't play audio clip chest_appear, AudioSource not found, create shared source";

    AudioController::PlayClip(first, "chest_appear");

    auto* root = engine::GameObject::Find("SharedAudioSources");
    ASSERT_NE(root, nullptr);
    // The root lives in the scene that survives scene changes, and with it the shared sources
    // below it.
    EXPECT_EQ(root->scene().name(), "DontDestroyOnLoad");
    // A shared source is found under the name of the owner's class, not of the owning object.
    engine::AudioSource* source = SharedSource("ChestView");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform()->parent(), root->transform());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "chest_appear");
    EXPECT_TRUE(Logged(LogType::Log, created));
    // The second chest has not played anything, yet it already resolves to the source made for the
    // first, because they share a class.
    EXPECT_EQ(AudioController::FindAudioSource(second), source);

    // Another instance of the class reuses the source silently; the new clip replaces the old.
    AudioController::PlayClip(second, "chest_open_01");
    EXPECT_EQ(CountLogged(created), 1);
    // The number of children is the number of shared sources: still one for two chests, and two
    // once another class plays.
    EXPECT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(source->clip()->name(), "chest_open_01");
    EXPECT_TRUE(source->isPlaying());

    AudioController::PlayClip(window, "chest_appear");
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_NE(SharedSource("RewardWindow"), nullptr);
}

TEST_F(AudioControllerTest, AnOwnersOwnSourceIsUsedBeforeAnySharedOne) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest", true);

    AudioController::PlayClip(chest, "new_ui_click_04", 0.42f, true);

    engine::AudioSource* own = OwnSource(chest);
    EXPECT_EQ(AudioController::FindAudioSource(chest), own);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(own->volume(), 0.42f);
    EXPECT_TRUE(own->loop());
    // With a source of its own the owner needs no shared one, so not even the root is created.
    EXPECT_EQ(engine::GameObject::Find("SharedAudioSources"), nullptr);
}

TEST_F(AudioControllerTest, MissingClipWarnsAndLeavesTheSourceWithoutClip) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest", true);
    // A valid clip is played first, so that the failed call below has something to clear.
    AudioController::PlayClip(chest, "chest_appear");

    AudioController::PlayClip(chest, "chest_vanish", 0.3f, true);

    engine::AudioSource* own = OwnSource(chest);
    EXPECT_TRUE(Logged(LogType::Warning, "Can't find clipName=chest_vanish in audiobaseCatalog"));
    EXPECT_EQ(own->clip(), nullptr);
    EXPECT_FALSE(own->isPlaying());
    // Volume and loop of the failed call are applied all the same, so the source does not keep the
    // settings of the clip before it.
    EXPECT_FLOAT_EQ(own->volume(), 0.3f);
    EXPECT_TRUE(own->loop());
}

TEST_F(AudioControllerTest, CatalogsAreSearchedInTheOrderTheyWereAdded) {
    // Both databases name chest_appear, which makes the order visible, while event_theme is known
    // to the second alone.
    const auto eventBundle = PackAudioBundle({{"chest_appear", 1.0f}, {"event_theme"}},
                                             {{"Event", {"chest_appear", "event_theme"}}});
    const auto event = LoadDatabase(*eventBundle, "Event");
    AudioController::AddDatabase(shared);
    AudioController::AddDatabase(event);
    auto& chest = Owner<ChestView>("Chest", true);

    AudioController::PlayClip(chest, "chest_appear");
    // The pointers are compared, not the names, since both databases have a clip with this name.
    EXPECT_EQ(OwnSource(chest)->clip(), shared->GetClipByName("chest_appear"));
    AudioController::PlayClip(chest, "event_theme");
    // A miss in the first database is no failure: the search goes on to the next.
    EXPECT_EQ(OwnSource(chest)->clip(), event->GetClipByName("event_theme"));

    // Without the first catalog the second one answers.
    AudioController::RemoveDatabase("Shared");
    AudioController::PlayClip(chest, "chest_appear");
    // The same call now gives a different clip, so the name is looked up anew on each play.
    EXPECT_EQ(OwnSource(chest)->clip(), event->GetClipByName("chest_appear"));
}

TEST_F(AudioControllerTest, AddDatabaseRefusesNullAndDuplicates) {
    AudioController::AddDatabase(nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Can't add AudioDatabase, target AudioDatabase is null"));

    AudioController::AddDatabase(shared);
    // The second add is refused with a warning, and the entry already there stays.
    AudioController::AddDatabase(shared);
    EXPECT_TRUE(
        Logged(LogType::Warning, "Can't add AudioDatabase, target AudioDatabase is exists"));

    // Listed once: one removal empties the catalog.
    AudioController::RemoveDatabase("Shared");
    AudioController::PlayClip(Owner<ChestView>("Chest"), "chest_appear");
    EXPECT_TRUE(Logged(LogType::Warning, "Audio database not loaded, try playClip: chest_appear"));
}

TEST_F(AudioControllerTest, RemoveDatabaseUnloadsItsClipsOrWarnsForAnUnknownName) {
    AudioController::AddDatabase(shared);

    // The misspelt name is deliberate: a failed removal must leave the clips of the listed
    // database loaded.
    AudioController::RemoveDatabase("Sharred");
    EXPECT_TRUE(Logged(LogType::Warning, "Can't find Audiobase with name=Sharred"));
    EXPECT_EQ(shared->GetClipByName("background")->loadState(), engine::AudioDataLoadState::Loaded);

    AudioController::RemoveDatabase("Shared");
    // The background clip was never played, so removal unloads the clips of the database and not
    // just those in use. The test still holds the database, which is why it can be asked
    // afterwards.
    EXPECT_EQ(shared->GetClipByName("background")->loadState(),
              engine::AudioDataLoadState::Unloaded);
}

TEST_F(AudioControllerTest, PlayOnAGivenSourceFollowsOnlyTheSwitchOfItsType) {
    AudioController::AddDatabase(shared);
    // Each row sets the two switches against each other where it can, so a clip that follows the
    // wrong one fails. The value 2 is neither sound nor music and therefore plays with both
    // switches off.
    struct Case {
        const char* label;
        EType type;
        bool music;
        bool sounds;
        bool plays;
    };
    const Case cases[] = {
        {"sound, sounds on", EType::Sound, false, true, true},
        {"sound, sounds off", EType::Sound, true, false, false},
        {"music, music on", EType::Music, true, false, true},
        {"music, music off", EType::Music, false, true, false},
        {"other type, all off", static_cast<EType>(2), false, false, true},
    };
    for (const Case& c : cases) {
        settings->SetIsMusicEnabled(c.music);
        settings->SetIsSoundsEnabled(c.sounds);
        // Every row gets a fresh owner, so nothing set by the row before can satisfy the checks.
        auto& owner = Owner<ChestView>(c.label, true);
        engine::AudioSource* source = OwnSource(owner);

        AudioController::PlayClip(source, "background", 0.6f, true, c.type, 1.5f);

        // The switch decides about playing alone. Clip, volume, pitch and loop are set in the
        // muted rows as well.
        EXPECT_EQ(source->isPlaying(), c.plays) << c.label;
        // No fade: music starts at its volume.
        EXPECT_FLOAT_EQ(source->volume(), 0.6f) << c.label;
        EXPECT_FLOAT_EQ(source->pitch(), 1.5f) << c.label;
        EXPECT_TRUE(source->loop()) << c.label;
        EXPECT_EQ(source->clip()->name(), "background") << c.label;
    }
}

TEST_F(AudioControllerTest, PlayOnANullSourceIsAnError) {
    AudioController::AddDatabase(shared);
    // The cast picks the overload for sources, as a plain nullptr names no type to choose by.
    AudioController::PlayClip(static_cast<engine::AudioSource*>(nullptr), "chest_appear");
    EXPECT_TRUE(Logged(LogType::Error, "Can't play audio clip chest_appear, AudioSource is null"));
}

TEST_F(AudioControllerTest, StopClipStopsTheOwnersSourceOrWarns) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");

    AudioController::StopClip(chest);
    EXPECT_FALSE(SharedSource("ChestView")->isPlaying());

    // The window never played, so its class has no shared source, and stopping does not create
    // one.
    AudioController::StopClip(Owner<RewardWindow>("Window"));
    EXPECT_TRUE(
        Logged(LogType::Warning, "Can't stop audio source, AudioSource not found on Window"));
    // The message for a null source lacks the owner's name, since there is no owner to take it
    // from.
    AudioController::StopClip(static_cast<engine::AudioSource*>(nullptr));
    EXPECT_TRUE(Logged(LogType::Warning, "Can't stop audio source, AudioSource not found"));
}

TEST_F(AudioControllerTest, UnloadClipTakesTheClipOffAndCanDestroyTheSharedSource) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");
    // The pointer is kept so that the same source can be examined after its clip is gone.
    engine::AudioSource* source = SharedSource("ChestView");

    // With false the source stays and just loses its clip, whose audio data is unloaded from the
    // database's clip as well.
    EXPECT_TRUE(AudioController::UnloadClip(chest, false));
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(shared->GetClipByName("chest_appear")->loadState(),
              engine::AudioDataLoadState::Unloaded);

    // Nothing left to unload: a warning, but the source still goes when asked.
    EXPECT_FALSE(AudioController::UnloadClip(chest, true));
    // The warning names the object Chest, not the class, because either the source or its clip may
    // be what is missing.
    EXPECT_TRUE(Logged(LogType::Warning,
                       "Can't unload audio clip, AudioSource or clip not found on Chest"));
    // The controller forgets the source at once, while the object itself goes with the next frame;
    // hence the frame before the search by name.
    EXPECT_EQ(AudioController::FindAudioSource(chest), nullptr);
    RunFrames(1);
    EXPECT_EQ(SharedSource("ChestView"), nullptr);

    // The next sound makes the source anew.
    AudioController::PlayClip(chest, "chest_open_01");
    // The source was destroyed, so playing must create another and not reuse the old pointer.
    ASSERT_NE(SharedSource("ChestView"), nullptr);
    EXPECT_TRUE(SharedSource("ChestView")->isPlaying());
}

TEST_F(AudioControllerTest, DestroyingAMissingSharedSourceWarns) {
    // The owner never played, so there is nothing to destroy; the warning names its class, under
    // which a shared source would be kept.
    AudioController::DestroySharedAudioSource(Owner<ChestView>("Chest"));
    EXPECT_TRUE(Logged(LogType::Warning,
                       "Can't destroy SharedAudioSource=ChestView AudioSource not found"));
}

TEST_F(AudioControllerTest, ASharedSourceDestroyedFromOutsideIsMadeAgain) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");
    // Destroying the root takes the child sources with it, behind the controller's back.
    engine::Object::Destroy(engine::GameObject::Find("SharedAudioSources"));
    // Destruction takes effect when the frame runs.
    RunFrames(1);

    // The controller must notice that its remembered source and root are both gone and build them
    // again.
    AudioController::PlayClip(chest, "chest_open_01");

    engine::AudioSource* source = SharedSource("ChestView");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    // The new source must hang under a new root, not stand alone in the scene.
    EXPECT_EQ(source->gameObject()->transform()->parent()->gameObject()->name(),
              "SharedAudioSources");
}

TEST_F(AudioControllerTest, InitTwiceOnlyWarns) {
    auto other = std::make_shared<SwitchSettings>();
    // The call must not throw or swap the settings; the checks below tell the two objects apart.
    AudioController::Init(other);
    EXPECT_TRUE(Logged(LogType::Warning, "AudioController already initialized"));

    // The first settings are still the ones followed.
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    // Turning sounds off in the refused settings would silence the clip if they had been taken
    // over.
    other->SetIsSoundsEnabled(false);
    AudioController::PlayClip(chest, "chest_appear");
    EXPECT_TRUE(SharedSource("ChestView")->isPlaying());
}

TEST_F(AudioControllerTest, DisposeStopsForgetsAndCanBeFollowedByInit) {
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    // A second class gives a second shared source, so a sound and a looping piece of music play
    // side by side.
    auto& app = Owner<RewardWindow>("App");
    AudioController::PlayClip(chest, "chest_appear");
    AudioController::PlayClip(app, "background", 1.0f, true, EType::Music);

    // Dispose has to undo several things: it stops both sources, empties the database list,
    // unloads the clips and lets go of the settings.
    AudioController::Dispose();

    EXPECT_FALSE(SharedSource("ChestView")->isPlaying());
    EXPECT_FALSE(SharedSource("RewardWindow")->isPlaying());
    // The music was started at volume 1, so the zero comes from Dispose.
    EXPECT_FLOAT_EQ(SharedSource("RewardWindow")->volume(), 0.0f);
    EXPECT_EQ(shared->GetClipByName("background")->loadState(),
              engine::AudioDataLoadState::Unloaded);
    // The settings are no longer followed: music coming on restarts nothing.
    settings->SetIsMusicEnabled(false);
    // Going off and then on makes a real change of the switch, which would wake the music if the
    // controller were still subscribed.
    settings->SetIsMusicEnabled(true);
    // Some frames pass so that a restart spread over time would show up too.
    RunFrames(3);
    EXPECT_FALSE(SharedSource("RewardWindow")->isPlaying());
    // The catalog is empty; the shared sources stay.
    AudioController::PlayClip(chest, "chest_appear");
    EXPECT_TRUE(Logged(LogType::Warning, "Audio database not loaded, try playClip: chest_appear"));
    // The root outlives Dispose, so a later Init can find the shared sources in place.
    EXPECT_NE(engine::GameObject::Find("SharedAudioSources"), nullptr);

    // A second Dispose in a row logs an error, which shows that the first one cleared the
    // initialized state.
    AudioController::Dispose();
    EXPECT_TRUE(Logged(LogType::Error, "AudioController not initialized!"));

    // Init after Dispose is a fresh start and must not give the warning for a repeated call.
    AudioController::Init(settings);
    EXPECT_EQ(CountLogged("AudioController already initialized"), 0);
}

// Nothing to follow before Init: the switch check does nothing, Dispose only logs.
TEST_F(AudioTest, BeforeInitDisposeOnlyLogsItsError) {
    // This test uses the base fixture, so Init has not run; databases can be added and clips
    // looked up all the same.
    AudioController::AddDatabase(shared);
    auto& chest = Owner<ChestView>("Chest");
    AudioController::PlayClip(chest, "chest_appear");

    // With no settings to read, the forced check must neither fail nor start the assigned sound.
    AudioController::CheckSoundState(true);
    AudioController::Dispose();

    EXPECT_TRUE(Logged(LogType::Error, "AudioController not initialized!"));
    // A Dispose without Init stops at its error and leaves the database's clips loaded, unlike the
    // one after Init.
    EXPECT_EQ(shared->GetClipByName("chest_appear")->loadState(),
              engine::AudioDataLoadState::Loaded);
    // No switch applied yet: the sound was only assigned.
    EXPECT_FALSE(SharedSource("ChestView")->isPlaying());
    // The clip is in place, so the silence is not due to a failed lookup.
    EXPECT_EQ(SharedSource("ChestView")->clip()->name(), "chest_appear");
}

}  // namespace
}  // namespace audiotest
