#pragma once

#include "platform/engine/core/Script.h"

namespace kestrune::audio {

// The scene component that owns the looping background music. Without an audio source on its
// object the music plays on the shared "AppAudio_AudioSource" and follows the music switch.
class AppAudio : public engine::Script {
public:
    // Registers "AppAudio" with the component registry, for scenes and templates.
    static void RegisterComponent();

    // "background", looping, at volume 1, as music.
    void PlayBackgroundMusic();
    void SetVolumeBackgroundMusic(float volume, float duration);
};

}  // namespace kestrune::audio
