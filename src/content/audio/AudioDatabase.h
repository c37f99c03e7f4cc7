#pragma once

#include "platform/engine/assets/DataAsset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class Binder;
}  // namespace engine

namespace vornhald::audio {

// A catalog of audio clips, made in the editor and shipped as a data asset of a bundle:
//
//     {"type": "AudioDatabase", "_audioClips": ["background", "new_ui_click_04"]}
//
// The clips are other assets of the same bundle, by name. The asset's name identifies the
// catalog (AudioController::RemoveDatabase).
class AudioDatabase : public engine::DataAsset {
public:
    // Lets bundle loaders make this type for documents of "type" "AudioDatabase". Once per
    // process, at start-up.
    static void RegisterType();

    // The first clip whose name is exactly clipName; null for an empty name or when none is.
    std::shared_ptr<engine::AudioClip> GetClipByName(std::string_view clipName) const;
    // Unloads the audio data of every clip.
    void Dispose();

protected:
    void Bind(engine::Binder& binder) override;

private:
    // Entries may be null (a slot left empty in the editor).
    std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;
};

}  // namespace vornhald::audio
