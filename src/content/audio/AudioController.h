#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace vornhald::settings {
class BaseSettingsController;
}

namespace vornhald::audio {

class AudioDatabase;

// Plays clips by name from the added catalogs, on the audio source of the calling component, or
// on a source shared by every component of the caller's class ("<Class>_AudioSource" under the
// persistent object "SharedAudioSources"), made when the caller's object has none. Shared
// sources follow the player's sound and music switches; music fades in and out in steps of 0.1
// every 0.1 s, through routines of the frame-loop hub (Juggler::Execute must have run).
//
// Class-wide and main thread only. Every problem is logged and ends the call.
class AudioController {
public:
    enum class EType : std::int32_t { Sound = 0, Music = 1 };

    struct ExtendedAudioSource {
        engine::Ref<engine::AudioSource> audioSource;
        // Fixed when the shared source is made.
        EType type = EType::Sound;
    };

    // Follows the switches of `settings` from now on; once per process (a second call only
    // warns). Throws std::invalid_argument for null settings.
    static void Init(std::shared_ptr<settings::BaseSettingsController> settings);
    // Stops everything, unloads and forgets the catalogs and the settings. Shared sources stay.
    static void Dispose();
    // Forgets everything the class holds for the whole process (catalogs, settings, shared
    // sources, fades), as before the first Init. Stops, unloads and destroys nothing: meant for
    // after the engine has ended.
    static void Reset();

    static void AddDatabase(const std::shared_ptr<AudioDatabase>& database);
    static void RemoveDatabase(std::string_view audiobaseName);

    // Plays on the owner's source (FindAudioSource), making the shared source of the owner's
    // class when there is none. Music fades in to `volume`; either kind plays only while its
    // switch is on, else the clip is only assigned.
    static void PlayClip(engine::Component& owner, std::string_view clipName, float volume = 1.0f,
                         bool loop = false, EType type = EType::Sound);
    // Plays on the given source at once, without fade, unless the switch of `type` is off.
    static void PlayClip(engine::AudioSource* audioSource, std::string_view clipName,
                         float volume = 1.0f, bool loop = false, EType type = EType::Sound,
                         float pitch = 1.0f);

    // The shared source of the owner's class, else the audio source on the owner's own object.
    static engine::AudioSource* FindAudioSource(const engine::Component& owner);

    static void StopClip(const engine::Component& owner);
    static void StopClip(engine::AudioSource* audioSource);
    // Unloads the audio data of the clip on the owner's source and takes the clip off it; then,
    // when asked, destroys the shared source of the owner's class.
    static bool UnloadClip(const engine::Component& owner, bool destroyAudioSource);
    static void DestroySharedAudioSource(const engine::Component& owner);

    // Shared music: fades out over about 1 s, or stops at once when forced.
    static void StopMusic(bool forced);
    // Shared sounds stop at once.
    static void StopSounds();
    // Applies the switches that changed since last applied (all of them with checkInnerState).
    static void CheckSoundState(bool checkInnerState);

private:
    // Restarts every shared music source, fading it in to 0.7.
    static void PlayMusic();
};

}  // namespace vornhald::audio
