/*
 * Looks clips up by name in a list of catalogs, puts them on an audio source and starts them if
 * the switch for their kind is on. The state for the whole process sits in one AudioState behind
 * State(): catalogs, shared sources, settings, switches and running fades. PlayClip finds or makes
 * a source, assigns the clip, then plays it or starts a fade routine. A settings change arrives
 * through the subscription made in Init and runs CheckSoundState, which stops or restarts the
 * shared sources. Catalogs can be added before Init, since AddDatabase needs only the state.
 */
#include "content/audio/AudioController.h"

#include "content/audio/AudioDatabase.h"
#include "core/juggler/Juggler.h"
#include "core/settings/BaseSettingsController.h"
#include "core/types/Event.h"
#include "core/utils/ResettableState.h"
#include "platform/di/TypeName.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/WaitInstructions.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vornhald::audio {
namespace {

using EType = AudioController::EType;
using ExtendedAudioSource = AudioController::ExtendedAudioSource;

// Ten steps of 0.1 cover the full range from 0 to 1, so a whole fade takes about 1 s.
constexpr int kFadeSteps = 10;
constexpr float kFadeStep = 0.1f;
constexpr float kFadeInterval = 0.1f;
// Music that the switch turns back on comes in at this volume, whatever it had before.
constexpr float kRestartedMusicVolume = 0.7f;

struct AudioState {
    // Clip look-up takes the first match, in the order the catalogs were added.
    std::vector<std::shared_ptr<AudioDatabase>> _audioDatabaseCatalog;
    // By the class name of the owner component.
    std::map<std::string, ExtendedAudioSource, std::less<>> _sharedAudioSources;
    // Made on demand by SharedRoot, and made again if the object has been destroyed.
    engine::Ref<engine::GameObject> sharedRoot;
    bool _isInitialized = false;
    std::shared_ptr<settings::BaseSettingsController> _playerSettings;
    // Declared after the settings, so that it goes first.
    Subscription settingsChanged;
    // Both switches stay false until Init reads the settings. Clips played before that are only
    // assigned; shared music among them starts when Init calls PlayMusic.
    bool _soundsEnabled = false;
    bool _musicsEnabled = false;
    // Fades are kept by direction because PlayMusic must cancel the fade-outs and StopMusic the
    // fade-ins. A fade left running would work against the new one on the same source.
    std::vector<engine::RoutineHandle> fadeInRoutines;
    std::vector<engine::RoutineHandle> fadeOutRoutines;
};

ResettableState<AudioState>& Holder() {
    static ResettableState<AudioState> holder;
    return holder;
}

AudioState& State() { return Holder().Get(); }

// The class name without namespaces or enclosing classes: what names a shared source.
std::string ClassNameOf(const engine::Component& owner) {
    // Classes of the same name in different namespaces get the same result, and therefore the same
    // shared source.
    const std::string full = di::TypeName::Of(typeid(owner));
    std::size_t start = 0;
    int depth = 0;
    // Moves `start` past each "::" that lies outside template brackets. "a::B<c::D>" gives
    // "B<c::D>": the first "::" sets start to 3, and the one inside the brackets is skipped
    // because depth is 1.
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth != 0 || c != ':' || full[i + 1] != ':') continue;
        start = i + 2;
        ++i;
    }
    return full.substr(start);
}

// Coroutine parameters are copied into its frame, so the Ref taken by value stays usable between
// steps, after the caller has returned.
engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float target) {
    if (!source) co_return;
    // Silent before Play, so that the clip isn't heard at the volume Assign has just set.
    source->SetVolume(0.0f);
    source->Play();
    // Ends early once the target is reached: a target of 0.7 takes seven raises, about 0.7 s,
    // while 1.0 uses all ten.
    for (int step = 0; step < kFadeSteps; ++step) {
        // A source destroyed under the fade ends it.
        if (!source || source->volume() >= target) co_return;
        source->SetVolume(source->volume() + kFadeStep);
        co_yield engine::WaitForSeconds(kFadeInterval);
    }
}

// Lowers the volume from wherever it stands, so an unfinished fade-in goes down without a jump. It
// runs all ten steps while the source lives: from 0.7 the volume is at about 0 after seven, and
// the rest wait in silence before the stop.
engine::Routine FadeOut(engine::Ref<engine::AudioSource> source) {
    for (int step = 0; step < kFadeSteps; ++step) {
        if (!source) co_return;
        source->SetVolume(std::max(0.0f, source->volume() - kFadeStep));
        co_yield engine::WaitForSeconds(kFadeInterval);
    }
    if (source) source->Stop();
}

void Remember(std::vector<engine::RoutineHandle>& routines, engine::RoutineHandle handle) {
    // Drops the handles of finished fades first, or the list would grow with each music clip
    // played.
    std::erase_if(routines, [](const engine::RoutineHandle& each) { return !each.IsRunning(); });
    routines.push_back(std::move(handle));
}

// Cancelling a fade leaves the source as the last step set it, volume and playing state included.
// Callers put the source right themselves.
void StopAll(std::vector<engine::RoutineHandle>& routines) {
    for (const auto& handle : routines) Juggler::StopRoutine(handle);
    routines.clear();
}

void StartFadeIn(engine::AudioSource& source, float target) {
    Remember(State().fadeInRoutines, Juggler::StartRoutine(FadeIn(&source, target)));
}

// Shared sources whose object still lives.
template <class Visit>
void ForEachShared(EType type, Visit visit) {
    // Audio sources that sit on a component's own object aren't in this map, so the switches,
    // StopMusic and StopSounds don't reach them. `visit` must not add or erase entries, since the
    // loop is walking the map.
    for (const auto& [className, shared] : State()._sharedAudioSources) {
        engine::AudioSource* source = shared.audioSource.get();
        if (source != nullptr && shared.type == type) visit(*source);
    }
}

engine::GameObject& SharedRoot() {
    auto& state = State();
    if (!state.sharedRoot) {
        auto root = engine::GameObject::Create("SharedAudioSources");
        // Shared sources are children of this object, so they outlive a scene change along with
        // it, and music can play on across scenes.
        engine::GameObject::DontDestroyOnLoad(root.get());
        state.sharedRoot = root;
    }
    return *state.sharedRoot;
}

engine::AudioSource& CreateSharedAudioSource(const std::string& className, EType type) {
    auto object = engine::GameObject::Create(className + "_AudioSource");
    object->transform()->SetParent(SharedRoot().transform(), false);
    auto source = object->AddComponent<engine::AudioSource>();
    // Playing starts only through an explicit Play, which the callers make depend on the switches.
    source->SetPlayOnAwake(false);
    // Replaces an entry whose object was destroyed from outside.
    State()._sharedAudioSources[className] = ExtendedAudioSource{source, type};
    return *source;
}

// With no catalog the callers give up before touching a source, so whatever it is playing goes on.
bool HasCatalog(std::string_view clipName) {
    if (!State()._audioDatabaseCatalog.empty()) return true;
    engine::Log::Warning(fmt::format("Audio database not loaded, try playClip: {}", clipName));
    return false;
}

std::shared_ptr<engine::AudioClip> FindClip(std::string_view clipName) {
    for (const auto& database : State()._audioDatabaseCatalog) {
        if (auto clip = database->GetClipByName(clipName)) return clip;
    }
    engine::Log::Warning(fmt::format("Can't find clipName={} in audiobaseCatalog", clipName));
    return nullptr;
}

void Assign(engine::AudioSource& source, std::string_view clipName, float volume, bool loop) {
    // A name that no catalog holds gives null here. Volume and loop are still set, and the
    // source's former clip is taken off.
    auto clip = FindClip(clipName);
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.SetClip(std::move(clip));
}

}  // namespace

void AudioController::Init(std::shared_ptr<settings::BaseSettingsController> settings) {
    auto& state = State();
    // Dispose clears this flag, so Init may run again after it.
    if (state._isInitialized) {
        engine::Log::Warning("AudioController already initialized");
        return;
    }
    if (!settings) throw std::invalid_argument("AudioController::Init: no settings");
    state._playerSettings = std::move(settings);
    // The switches are copied before subscribing, because CheckSoundState(false) acts only on a
    // difference from these copies.
    state._soundsEnabled = state._playerSettings->IsSoundsEnabled();
    state._musicsEnabled = state._playerSettings->IsMusicEnabled();
    state.settingsChanged =
        state._playerSettings->OnChanged().Subscribe([] { CheckSoundState(false); });
    // Picks up shared music that was assigned before Init, while the switch still read as off.
    if (state._musicsEnabled) PlayMusic();
    state._isInitialized = true;
}

void AudioController::Dispose() {
    auto& state = State();
    if (!state._isInitialized) {
        engine::Log::Error("AudioController not initialized!");
        return;
    }
    // Sources are stopped before the catalogs unload the audio data that their clips use.
    StopSounds();
    // Forced, because a gradual fade would still be playing when the clips are unloaded below.
    StopMusic(true);
    for (const auto& database : state._audioDatabaseCatalog) database->Dispose();
    state._audioDatabaseCatalog.clear();
    // The subscription ends before the settings it listens to are let go.
    state.settingsChanged.Dispose();
    state._playerSettings.reset();
    state._isInitialized = false;
}

void AudioController::Reset() { Holder().Reset(); }

void AudioController::AddDatabase(const std::shared_ptr<AudioDatabase>& database) {
    auto& catalog = State()._audioDatabaseCatalog;
    if (!database) {
        engine::Log::Error("Can't add AudioDatabase, target AudioDatabase is null");
        return;
    }
    // Duplicates are found by pointer, not by name. Two catalogs with one name can both be added,
    // and RemoveDatabase then takes out the one added first.
    if (std::find(catalog.begin(), catalog.end(), database) != catalog.end()) {
        engine::Log::Warning("Can't add AudioDatabase, target AudioDatabase is exists");
        return;
    }
    catalog.push_back(database);
}

void AudioController::RemoveDatabase(std::string_view audiobaseName) {
    auto& catalog = State()._audioDatabaseCatalog;
    const auto found =
        std::find_if(catalog.begin(), catalog.end(),
                     [audiobaseName](const auto& db) { return db->name() == audiobaseName; });
    if (found == catalog.end()) {
        engine::Log::Warning(fmt::format("Can't find Audiobase with name={}", audiobaseName));
        return;
    }
    (*found)->Dispose();
    // Erased last, since erasing invalidates `found` and may release the catalog.
    catalog.erase(found);
}

// `type` is stored with a shared source only when this call makes it. On a source that already
// exists it decides just how this clip starts, while the switches go on following the stored type.
void AudioController::PlayClip(engine::Component& owner, std::string_view clipName, float volume,
                               bool loop, EType type) {
    if (!HasCatalog(clipName)) return;
    engine::AudioSource* source = FindAudioSource(owner);
    if (source == nullptr) {
        engine::Log::Info(fmt::format(
            "Can't play audio clip {}, AudioSource not found, create shared source", clipName));
        source = &CreateSharedAudioSource(ClassNameOf(owner), type);
    }
    Assign(*source, clipName, volume, loop);
    const auto& state = State();
    if (type == EType::Music) {
        // With the switch off, the clip waits on the source. If that is a shared music source,
        // PlayMusic starts it once the switch comes on.
        if (state._musicsEnabled) StartFadeIn(*source, volume);
        return;
    }
    if (type == EType::Sound && state._soundsEnabled) source->Play();
}

void AudioController::PlayClip(engine::AudioSource* audioSource, std::string_view clipName,
                               float volume, bool loop, EType type, float pitch) {
    if (!HasCatalog(clipName)) return;
    // This overload never makes a source: the caller chose one, so a missing or destroyed one is
    // an error.
    if (audioSource == nullptr || !audioSource->IsAlive()) {
        engine::Log::Error(fmt::format("Can't play audio clip {}, AudioSource is null", clipName));
        return;
    }
    Assign(*audioSource, clipName, volume, loop);
    audioSource->SetPitch(pitch);
    const auto& state = State();
    // Only the switch of the clip's own kind counts: with music off and sounds on, a Sound plays
    // and a Music clip is just assigned.
    const bool switchedOff = (type == EType::Music && !state._musicsEnabled) ||
                             (type == EType::Sound && !state._soundsEnabled);
    if (!switchedOff) audioSource->Play();
}

// The shared source wins over one on the owner's object, so once a class has a shared source, all
// its components use that. An entry whose source was destroyed is passed over in favour of the
// object's own. The result is null when there is neither, which callers must check.
engine::AudioSource* AudioController::FindAudioSource(const engine::Component& owner) {
    const auto& shared = State()._sharedAudioSources;
    if (const auto found = shared.find(ClassNameOf(owner)); found != shared.end()) {
        if (engine::AudioSource* source = found->second.audioSource.get()) return source;
    }
    engine::GameObject* object = owner.gameObject();
    return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
}

void AudioController::StopClip(const engine::Component& owner) {
    engine::AudioSource* source = FindAudioSource(owner);
    if (source == nullptr) {
        engine::Log::Warning("Can't stop audio source, AudioSource not found on " + owner.name());
        return;
    }
    source->Stop();
}

void AudioController::StopClip(engine::AudioSource* audioSource) {
    if (audioSource == nullptr || !audioSource->IsAlive()) {
        engine::Log::Warning("Can't stop audio source, AudioSource not found");
        return;
    }
    audioSource->Stop();
}

// The result tells only whether audio data was unloaded, not whether a shared source was
// destroyed.
bool AudioController::UnloadClip(const engine::Component& owner, bool destroyAudioSource) {
    bool unloaded = false;
    engine::AudioSource* source = FindAudioSource(owner);
    if (source != nullptr && source->clip()) {
        unloaded = source->clip()->UnloadAudioData();
        // The clip stays on the source when unloading reports failure, so a later call can try
        // again.
        if (unloaded) source->SetClip(nullptr);
    } else {
        engine::Log::Warning("Can't unload audio clip, AudioSource or clip not found on " +
                             owner.name());
    }
    // Comes last, because FindAudioSource above may need the shared entry that this removes.
    if (destroyAudioSource) DestroySharedAudioSource(owner);
    return unloaded;
}

void AudioController::DestroySharedAudioSource(const engine::Component& owner) {
    auto& shared = State()._sharedAudioSources;
    const std::string className = ClassNameOf(owner);
    const auto found = shared.find(className);
    // The source is read before the erase, which invalidates `found`. The entry goes even when its
    // source is already dead, so no stale one remains.
    engine::AudioSource* source = found != shared.end() ? found->second.audioSource.get() : nullptr;
    if (found != shared.end()) shared.erase(found);
    if (source == nullptr) {
        engine::Log::Warning(
            fmt::format("Can't destroy SharedAudioSource={} AudioSource not found", className));
        return;
    }
    // Destroys the whole object made by CreateSharedAudioSource, not just its audio component.
    engine::Object::Destroy(source->gameObject());
}

void AudioController::PlayMusic() {
    // A fade-out still running would keep lowering the volume and, at its end, stop the music
    // started here.
    StopAll(State().fadeOutRoutines);
    ForEachShared(EType::Music, [](engine::AudioSource& source) {
        source.Stop();
        StartFadeIn(source, kRestartedMusicVolume);
    });
}

void AudioController::StopMusic(bool forced) {
    auto& state = State();
    // Fade-ins are cancelled in both modes, or they would raise the volume again after the stop.
    StopAll(state.fadeInRoutines);
    if (forced) StopAll(state.fadeOutRoutines);
    ForEachShared(EType::Music, [forced, &state](engine::AudioSource& source) {
        if (forced) {
            // A forced stop leaves the volume at 0; the next Assign or fade-in sets it anew.
            source.SetVolume(0.0f);
            source.Stop();
            return;
        }
        Remember(state.fadeOutRoutines, Juggler::StartRoutine(FadeOut(&source)));
    });
}

void AudioController::StopSounds() {
    ForEachShared(EType::Sound, [](engine::AudioSource& source) { source.Stop(); });
}

void AudioController::CheckSoundState(bool checkInnerState) {
    auto& state = State();
    // Nothing to follow before Init or after Dispose.
    if (!state._playerSettings) return;
    const bool sounds = state._playerSettings->IsSoundsEnabled();
    // Turning sounds off stops the shared ones. Turning them on only updates the switch, so
    // stopped sounds stay silent until they are played again.
    if (sounds != state._soundsEnabled || checkInnerState) {
        state._soundsEnabled = sounds;
        if (!sounds) StopSounds();
    }
    const bool music = state._playerSettings->IsMusicEnabled();
    if (music != state._musicsEnabled || checkInnerState) {
        // Stored before acting, so a repeated notification with the same value finds no difference
        // and doesn't restart the music.
        state._musicsEnabled = music;
        if (music) {
            PlayMusic();
        } else {
            StopMusic(false);
        }
    }
}

}  // namespace vornhald::audio
