#pragma once

#include "content/audio/AudioController.h"

#include <string_view>

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace kestrune::audio {

// The game's entry to sound: forwards to the framework's AudioController and adds volume
// tweens of a playing source.
class GameAudioController {
public:
    using EType = vornhald::audio::AudioController::EType;

    static void PlaySound(engine::Component& owner, std::string_view clipName, float volume = 1.0f,
                          bool loop = false, EType type = EType::Sound);
    static void PlaySound(engine::AudioSource* audioSource, std::string_view clipName,
                          float volume = 1.0f, bool loop = false, EType type = EType::Sound,
                          float pitch = 1.0f);
    // Tweens the volume of the owner's source to `volume` over `duration` seconds, when that
    // source is playing; nothing otherwise.
    static void SetVolume(const engine::Component& owner, float volume, float duration);
    static void StopMusic(bool forced);
    // Music stops at once, and so do the shared sounds.
    static void StopAudio();
};

}  // namespace kestrune::audio
