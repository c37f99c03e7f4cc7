/*
 * Holds a list of clips filled through Bind, finds them by exact name and unloads their audio
 * data.
 */
#include "content/audio/AudioDatabase.h"

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/Binder.h"

namespace vornhald::audio {

void AudioDatabase::RegisterType() {
    engine::DataAsset::RegisterType<AudioDatabase>("AudioDatabase");
}

std::shared_ptr<engine::AudioClip> AudioDatabase::GetClipByName(std::string_view clipName) const {
    if (_audioClips.empty() || clipName.empty()) return nullptr;
    // When two clips share a name, the earlier one in the list is returned.
    for (const auto& clip : _audioClips) {
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

// The list itself is kept, so GetClipByName still finds the clips afterwards.
void AudioDatabase::Dispose() {
    for (const auto& clip : _audioClips) {
        if (clip) clip->UnloadAudioData();
    }
}

void AudioDatabase::Bind(engine::Binder& binder) { binder.Assets("_audioClips", _audioClips); }

}  // namespace vornhald::audio
