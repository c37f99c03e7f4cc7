#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

// A sound by name and length. Headless: there are no samples, only the bookkeeping that the
// game does with them (length for playback time, loading and unloading the audio data).
class AudioClip : public Object {
public:
    // Throws std::invalid_argument for a negative length.
    AudioClip(std::string name, float length);

    float length() const { return length_; }
    AudioDataLoadState loadState() const { return loadState_; }
    bool LoadAudioData();
    bool UnloadAudioData();

private:
    float length_ = 0.0f;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace engine
