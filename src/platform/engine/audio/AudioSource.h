#pragma once

#include "platform/engine/core/Behaviour.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays an AudioClip, headless: the mixer (AudioMixer) moves time() on with the real frame
// time times the pitch, wraps it for a looping source and stops a source at the clip's end.
// A source plays only while it is enabled and its GameObject is active: Play on an inactive
// one is refused with a warning, and disabling a playing source stops it. Play on awake is
// off unless set; when set, the source plays each time it is enabled.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the playback.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // From the start of the clip; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Clamped to the clip's length.
    void SetTime(float seconds);

    // Registers "AudioSource" with the component registry.
    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    // Moves the playback on by `seconds` of real time.
    void Advance(float seconds);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
