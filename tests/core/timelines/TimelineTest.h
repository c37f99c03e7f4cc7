/*
 * Gives timeline tests a director, a way to load a timeline from JSON, and typed access to its
 * tracks, clip assets and playing behaviours. SetUp registers the custom types and turns play mode
 * on; a test then calls Load, and after that may look up tracks or start the director. Behaviours
 * can be found once the director has a graph.
 */
#pragma once

#include "core/timelines/CustomTimelines.h"
#include "core/timelines/TimelinePlayMode.h"

#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/PlayableGraph.h"
#include "platform/engine/timeline/TimelineInstance.h"
#include "platform/engine/timeline/TimelineTrack.h"
#include "platform/json/Value.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <string_view>

namespace vornhald::timelines::testing {

// A director (not playing on awake) for timelines that name the framework's track types.
class TimelineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before any Load, whose JSON names these track and clip types.
        CustomTimelines::RegisterTypes();
        // The mode is static and outlives a test, so it is set here and put back in TearDown for
        // tests that switch to authoring.
        TimelinePlayMode::SetPlaying(true);
        directorObject = engine::GameObject::Create("Director");
        director = directorObject->AddComponent<engine::PlayableDirector>().get();
        director->SetPlayOnAwake(false);
    }

    void TearDown() override {
        TimelinePlayMode::SetPlaying(true);
        EngineTest::TearDown();
    }

    // Sets the timeline as the director's asset; its tracks exist from here on.
    void Load(std::string_view description) {
        asset = engine::TimelineAsset::FromJson(json::Parse(description), "Show");
        director->SetPlayableAsset(asset);
    }

    template <class T>
    T* TrackNamed(std::string_view name) const {
        // Gives null when the track is of another type, as well as when the lookup returns null.
        return dynamic_cast<T*>(director->timeline()->FindTrack(name));
    }

    template <class T>
    std::shared_ptr<T> ClipAsset(std::string_view track, std::size_t index) const {
        // Unlike TrackNamed, this needs the track to exist, and an index past the end throws; an
        // asset of another type gives null.
        return std::dynamic_pointer_cast<T>(
            director->timeline()->FindTrack(track)->clips().at(index).asset);
    }

    // The first playable of the current graph whose behaviour is a T.
    template <class T>
    T* GraphBehaviour() const {
        const engine::PlayableGraph* graph = director->playableGraph();
        // With no graph the loop doesn't run and the result is null.
        for (int i = 0; graph != nullptr && i < graph->GetPlayableCount(); ++i) {
            if (auto* behaviour = graph->GetPlayable(i).GetBehaviour<T>()) return behaviour;
        }
        return nullptr;
    }

    // A new object under `parent` (a root when null).
    static engine::GameObject* MakeObject(const std::string& name,
                                          engine::GameObject* parent = nullptr) {
        // The local shared_ptr ends with this function, so the returned pointer is borrowed and
        // counts on the engine to keep the object.
        auto object = engine::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        return object.get();
    }

    std::shared_ptr<engine::GameObject> directorObject;
    // Borrowed from directorObject, which holds the component.
    engine::PlayableDirector* director = nullptr;
    std::shared_ptr<engine::TimelineAsset> asset;
};

}  // namespace vornhald::timelines::testing
