/*
 * Passes both calls on to GameAudioController with this component as owner, so its class name or
 * its scene object decides which audio source is used.
 */
#include "content/audio/AppAudio.h"

#include "content/audio/GameAudioController.h"
#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune::audio {

void AppAudio::RegisterComponent() {
    // No serialised fields.
    engine::ComponentRegistry::Register<AppAudio>("AppAudio", {});
}

void AppAudio::PlayBackgroundMusic() {
    GameAudioController::PlaySound(*this, "background", 1.0f, true,
                                   GameAudioController::EType::Music);
}

void AppAudio::SetVolumeBackgroundMusic(float volume, float duration) {
    // Does nothing unless the source is already playing.
    GameAudioController::SetVolume(*this, volume, duration);
}

}  // namespace kestrune::audio
