#pragma once

namespace engine {

class AudioSource;

// Keeps the time of every playing AudioSource, once per frame (a PlayerLoop PreUpdate hook,
// registered when the first source plays), with the unscaled frame time: sound does not follow
// the time scale.
class AudioMixer {
public:
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);

private:
    static void Advance();
};

}  // namespace engine
