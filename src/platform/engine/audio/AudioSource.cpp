/*
 * Keeps the playback position of one clip as two flags and a time. Play resets them and enters the
 * source in AudioMixer, whose frame step calls Advance until the clip ends or Stop takes the
 * source out again. Pausing leaves it listed and merely makes Advance do nothing.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip already in use does not interrupt it.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    // Play on a playing or paused source starts over from 0.
    time_ = 0.0f;
    AudioMixer::Add(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    AudioMixer::Remove(*this);
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the time can only be 0.
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
    if (!playing_ || paused_) return;
    const float length = clip_ ? clip_->length() : 0.0f;
    // The absolute value makes a negative pitch move forwards too: -2 runs at double speed.
    time_ += seconds * std::fabs(pitch_);
    if (time_ < length) return;
    // A loop of zero length falls through to Stop, since fmod by 0 gives no number.
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot so that loops do not drift: at length 2.0, a time of 2.2 becomes
        // 0.2.
        time_ = std::fmod(time_, length);
        return;
    }
    Stop();
}

void AudioSource::RegisterComponent() {
    ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& source, Binder& b) {
        b.Asset("clip", source.clip_);
        b.Field("volume", source.volume_);
        b.Field("pitch", source.pitch_);
        b.Field("loop", source.loop_);
        b.Field("mute", source.mute_);
        b.Field("playOnAwake", source.playOnAwake_);
        // The binder gets the field itself, past SetVolume, so the range is enforced again here.
        source.volume_ = std::clamp(source.volume_, 0.0f, 1.0f);
    });
}

}  // namespace engine
