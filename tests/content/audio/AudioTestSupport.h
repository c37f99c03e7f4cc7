/*
 * Builds what the audio tests run on: in-memory bundles of clips and databases, switchable
 * settings, and a fixture with fixed 0.1 s frames. AudioTest::SetUp prepares the catalog and the
 * settings but hands neither to AudioController, so a derived fixture or test calls AddDatabase
 * and Init when it needs them. The helpers then create owners, find their sources and step frames
 * while recording volumes.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/audio/AudioController.h"
#include "content/audio/AudioDatabase.h"
#include "core/juggler/Juggler.h"
#include "core/settings/BaseSettingsController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace audiotest {

// The player's switches, notifying on every change as the game's settings controller does.
class SwitchSettings final : public vornhald::settings::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return music_; }
    void SetIsMusicEnabled(bool value) override { Change(music_, value); }
    bool IsSoundsEnabled() const override { return sounds_; }
    void SetIsSoundsEnabled(bool value) override { Change(sounds_, value); }
    bool IsVibrationsEnabled() const override { return false; }
    void SetIsVibrationsEnabled(bool) override {}
    bool IsParallaxEnabled() const override { return false; }
    void SetIsParallaxEnabled(bool) override {}

private:
    // Stores the value before notifying, so a listener that reads the getters sees the new state.
    // Setting the value already held sends no notification.
    void Change(bool& target, bool value) {
        if (target == value) return;
        target = value;
        CallOnChanged();
    }

    bool music_ = true;
    bool sounds_ = true;
};

// Components of the game that play sounds; each class gets its own shared source.
class ChestView : public engine::Script {};
class RewardWindow : public engine::Script {};

struct BundledClip {
    std::string name;
    float length = 5.0f;
};

// The names in clips are bare, such as background, without the sounds/ folder or the file ending
// used when packing.
struct BundledDatabase {
    std::string name;
    std::vector<std::string> clips;
};

// Packs clips and audio databases into one bundle, as the editor's export does, and loads it.
inline std::shared_ptr<engine::AssetBundle> PackAudioBundle(
    const std::vector<BundledClip>& clips, const std::vector<BundledDatabase>& dbs) {
    // Registered before the bundle is loaded, because the JSON below names the type by the string
    // AudioDatabase.
    vornhald::audio::AudioDatabase::RegisterType();
    std::vector<engine::AssetBundleWriter::File> files;
    for (const auto& clip : clips) {
        // Names are pasted into the JSON unescaped, so they must hold no quotes or backslashes. A
        // length of 0.5 is written as 0.500000.
        files.push_back({"sounds/" + clip.name + ".audio.json",
                         "{\"length\": " + std::to_string(clip.length) + "}"});
    }
    for (const auto& db : dbs) {
        std::string list;
        // An empty name stands for a slot left empty in the editor.
        for (const auto& clip : db.clips) {
            // The separator depends on the text so far, and an empty slot adds null to it: an
            // empty name followed by background gives null, "background".
            if (!list.empty()) list += ", ";
            list += clip.empty() ? "null" : "\"" + clip + "\"";
        }
        files.push_back({db.name + ".asset.json",
                         R"({"type": "AudioDatabase", "_audioClips": [)" + list + "]}"});
    }
    return engine::AssetBundle::LoadFromMemory(engine::AssetBundleWriter::Pack("audio", files));
}

inline std::shared_ptr<vornhald::audio::AudioDatabase> LoadDatabase(engine::AssetBundle& bundle,
                                                                    const std::string& name) {
    // The cast gives null for an asset of another type, so a test can assert the result before
    // using it.
    return std::dynamic_pointer_cast<vornhald::audio::AudioDatabase>(
        bundle.LoadAsset<engine::DataAsset>(name));
}

// An engine with a started frame-loop hub, frames of 0.1 s (one fade step each), and the shared
// audio catalog "Shared" of the game's clips.
class AudioTest : public testsupport::EngineTest {
protected:
    using AudioController = vornhald::audio::AudioController;
    using EType = AudioController::EType;

    void SetUp() override {
        EngineTest::SetUp();
        SetStep(0.1f);
        hub_ = engine::GameObject::Create("Juggler");
        hub_->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        bundle_ = PackAudioBundle(
            {{"background", 30.0f}, {"new_ui_click_04", 0.5f}, {"chest_appear"}, {"chest_open_01"}},
            {{"Shared", {"background", "new_ui_click_04", "chest_appear", "chest_open_01"}}});
        shared = LoadDatabase(*bundle_, "Shared");
        settings = std::make_shared<SwitchSettings>();
    }

    // A scene object with a component of class T.
    template <class T>
    T& Owner(const std::string& name, bool withAudioSource = false) {
        // The local handle ends with this method, so the returned reference is valid for as long
        // as the scene keeps the object.
        auto object = engine::GameObject::Create(name);
        if (withAudioSource) object->AddComponent<engine::AudioSource>();
        return *object->AddComponent<T>();
    }

    // Builds the object's name from the class, so ChestView gives ChestView_AudioSource. The
    // result is null while no such object exists, which a test can use to show that no shared
    // source was made.
    static engine::AudioSource* SharedSource(const std::string& className) {
        auto* object = engine::GameObject::Find(className + "_AudioSource");
        return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
    }

    static engine::AudioSource* OwnSource(const engine::Component& owner) {
        return owner.gameObject()->GetComponent<engine::AudioSource>();
    }

    // Needs the whole line to match, type included; a part of the text is not enough.
    bool Logged(engine::LogType type, const std::string& text) const {
        return std::any_of(logged().begin(), logged().end(), [&](const auto& line) {
            return line.type == type && line.text == text;
        });
    }

    int CountLogged(const std::string& text) const {
        return static_cast<int>(std::count_if(logged().begin(), logged().end(),
                                              [&](const auto& line) { return line.text == text; }));
    }

    // The volume after each of `frames` frames.
    std::vector<float> VolumesOver(const engine::AudioSource& source, int frames) {
        // The volume at the time of the call is not in the list, so a test checks that value
        // separately. Sampling also moves the engine on by as many frames.
        std::vector<float> volumes;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            volumes.push_back(source.volume());
        }
        return volumes;
    }

    std::shared_ptr<vornhald::audio::AudioDatabase> shared;
    std::shared_ptr<SwitchSettings> settings;

private:
    std::shared_ptr<engine::GameObject> hub_;
    std::shared_ptr<engine::AssetBundle> bundle_;
};

}  // namespace audiotest
