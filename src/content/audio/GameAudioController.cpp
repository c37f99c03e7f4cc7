/*
 * Forwards play and stop calls unchanged to AudioController, and adds a timed volume change of its
 * own. SetVolume asks AudioController for the owner's source, then hands a tween two functions
 * that read and write that source's volume. Both go through LiveSource, which checks on each use
 * that the source still exists.
 */
#include "content/audio/GameAudioController.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace kestrune::audio {
namespace {

using vornhald::audio::AudioController;

// The tween holds the source weakly, as the library's own shortcuts do: once the source is
// destroyed the next step fails, which reports the tween and kills it.
engine::AudioSource& LiveSource(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* live = source.get();
    if (live == nullptr) throw std::runtime_error("DOFade: the tween's target was destroyed");
    return *live;
}

}  // namespace

void GameAudioController::PlaySound(engine::Component& owner, std::string_view clipName,
                                    float volume, bool loop, EType type) {
    AudioController::PlayClip(owner, clipName, volume, loop, type);
}

void GameAudioController::PlaySound(engine::AudioSource* audioSource, std::string_view clipName,
                                    float volume, bool loop, EType type, float pitch) {
    AudioController::PlayClip(audioSource, clipName, volume, loop, type, pitch);
}

void GameAudioController::SetVolume(const engine::Component& owner, float volume, float duration) {
    engine::AudioSource* source = AudioController::FindAudioSource(owner);
    // A source that isn't playing is left as it is, and the requested volume isn't kept for later.
    if (source == nullptr || !source->isPlaying()) return;
    const engine::Ref<engine::AudioSource> target(source);
    // The tween outlives this call, so both functions capture `target` by value.
    tween::Tweens::To<float>([target] { return LiveSource(target).volume(); },
                             [target](float value) { LiveSource(target).SetVolume(value); }, volume,
                             duration)
        ->SetTarget(source);
}

void GameAudioController::StopMusic(bool forced) { AudioController::StopMusic(forced); }

void GameAudioController::StopAudio() {
    // Forced, so that running music fades are cancelled too and nothing fades on after the call.
    AudioController::StopMusic(true);
    AudioController::StopSounds();
}

}  // namespace kestrune::audio
