/*
 * Drives a timeline whose clips swap the material of a bound renderer, and checks which material
 * shows during clips, between them and after stopping. SetUp builds one sprite and a "Look" track
 * with two adjoining clips, and PlayTo moves the director to a chosen moment. The track remembers
 * the renderer's material in _originalMaterial, and the restoring tests revolve around that value.
 * Two tests leave playback aside and cover how clip data finds its material among bundle assets.
 */
#include "core/timelines/TimelineTest.h"
#include "core/timelines/changematerial/TimelineChangeMaterialClip.h"
#include "core/timelines/changematerial/TimelineChangeMaterialMixer.h"
#include "core/timelines/changematerial/TimelineChangeMaterialTrack.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vornhald::timelines::changematerial {
namespace {

using MaterialPtr = std::shared_ptr<engine::Material>;

class TimelineChangeMaterialTest : public testing::TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        sprite = MakeObject("Sprite");
        renderer = sprite->AddComponent<engine::SpriteRenderer>().get();
        // Assigned before anything plays, so that this is the material the track finds and
        // remembers.
        renderer->SetSharedMaterial(own);
        // Glow from 0.5 s to 1 s, Dim from 1 s to 1.5 s, on a timeline of 3 s.
        Load(R"({"tracks": [
            {"name": "Look", "type": "TimelineChangeMaterialTrack", "clips": [
                {"name": "Glow", "start": 0.5, "duration": 0.5, "type": "TimelineChangeMaterialClip"},
                {"name": "Dim", "start": 1.0, "duration": 0.5, "type": "TimelineChangeMaterialClip"}]},
            {"name": "Pad", "type": "TimelineInfoTrack", "clips": [
                {"name": "Pad", "start": 0, "duration": 3, "type": "TimelineInfoClip"}]}]})");
        // The JSON clips carry no data, so their materials are put directly into the loaded clip
        // assets.
        ClipAsset<TimelineChangeMaterialClip>("Look", 0)->_changeMaterialData.materialToSet = glow;
        ClipAsset<TimelineChangeMaterialClip>("Look", 1)->_changeMaterialData.materialToSet = dim;
        track = TrackNamed<TimelineChangeMaterialTrack>("Look");
        director->SetGenericBinding(track, sprite);
    }

    // Plays from the start to `time` (give times between frames).
    void PlayTo(double time) {
        director->Play();
        RunFor(time);
    }

    // Static and free of fixture state, so the member initialisers below can call it before SetUp
    // runs. The tests compare materials by pointer, so each call gives a distinct one.
    static MaterialPtr Make(const char* name) {
        auto material = engine::Object::Make<engine::Material>("Sprites/Default");
        material->SetName(name);
        return material;
    }

    MaterialPtr own = Make("Own");
    MaterialPtr glow = Make("Glow");
    MaterialPtr dim = Make("Dim");
    engine::GameObject* sprite = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    TimelineChangeMaterialTrack* track = nullptr;
};

TEST_F(TimelineChangeMaterialTest, TheActiveClipsMaterialShowsAndTheOwnOneBetweenClips) {
    struct Case {
        double time;
        MaterialPtr expected;
    };
    // One moment before the clips, one in each, and one after both.
    const Case cases[] = {{0.2, own}, {0.7, glow}, {1.2, dim}, {2.0, own}};
    double now = 0.0;
    director->Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // RunFor takes a duration, not a position, so the steps are 0.2, 0.5, 0.5 and 0.8 s.
        RunFor(c.time - now);
        now = c.time;
        EXPECT_EQ(renderer->sharedMaterial(), c.expected);
    }
    // Still the own material, although Glow and Dim were on the renderer in between.
    EXPECT_EQ(track->_originalMaterial, own);
}

TEST_F(TimelineChangeMaterialTest, TheRendererIsTheBindingOrTheBoundObjectsRenderer) {
    struct Case {
        const char* name;
        engine::Object* binding;
        bool changes;
    };
    // The transform belongs to the very object that has the renderer, yet binding it changes
    // nothing: a component other than a renderer is not followed to its object.
    const Case cases[] = {
        {"the object", sprite, true},
        {"the renderer itself", renderer, true},
        {"an object without renderer", MakeObject("Plain"), false},
        {"another component", sprite->transform(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director->SetGenericBinding(track, c.binding);
        PlayTo(0.7);
        // Looks at the sprite's renderer whatever is bound, so the last two cases also show that
        // it is left alone. Each Stop puts the own material back for the next case.
        EXPECT_EQ(renderer->sharedMaterial(), c.changes ? glow : own);
        director->Stop();
    }
}

TEST_F(TimelineChangeMaterialTest, AParticleSystemsRendererChangesItsMaterialToo) {
    engine::GameObject* effect = MakeObject("Effect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>().get();
    particles->SetMaterial(own);
    // Replaces the sprite bound in SetUp, so the track has to find the particle system's renderer
    // through the object.
    director->SetGenericBinding(track, effect);
    PlayTo(0.7);
    EXPECT_EQ(particles->material(), glow);
    director->Stop();
    EXPECT_EQ(particles->material(), own);
}

TEST_F(TimelineChangeMaterialTest, TheClipsMaterialIsTheBundleAssetItsDataNames) {
    // "Track" is a real asset of the wrong type, there to show that a name alone is not enough.
    const engine::TimelineTypeRegistry::ClipAssets assets = {
        {"Glow", glow},
        {"Track", engine::Object::Make<engine::TimelineAsset>(
                      "Track", std::vector<engine::TimelineAsset::Track>{})}};
    struct Case {
        const char* data;
        MaterialPtr expected;
    };
    // Only an object with an "asset" key that names a Material resolves. A plain string, another
    // asset type, an unknown name or no entry at all gives null without raising.
    const Case cases[] = {
        {R"({"_changeMaterialData": {"materialToSet": {"asset": "Glow"}}})", glow},
        {R"({"_changeMaterialData": {"materialToSet": "Glow"}})", nullptr},
        {R"({"_changeMaterialData": {"materialToSet": {"asset": "Track"}}})", nullptr},
        {R"({"_changeMaterialData": {"materialToSet": {"asset": "Missing"}}})", nullptr},
        {R"({"_changeMaterialData": {}})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const auto clip = TimelineChangeMaterialClip::FromData(json::Parse(c.data), assets);
        EXPECT_EQ(clip->_changeMaterialData.materialToSet, c.expected);
    }
}

TEST_F(TimelineChangeMaterialTest, ATimelineFindsTheAssetsItsClipsNameAndRefusesAMissingOne) {
    // Knows a single asset and ignores the requested type. A null result means the asset does not
    // exist.
    const auto lookup = [this](std::string_view name,
                               const std::type_info&) -> std::shared_ptr<engine::Object> {
        return name == "Glow" ? glow : nullptr;
    };
    const std::string clip =
        R"({"tracks": [{"name": "Look", "type": "TimelineChangeMaterialTrack", "clips": [
            {"name": "A", "start": 0, "duration": 1, "type": "TimelineChangeMaterialClip",
             "data": {"_changeMaterialData": {"materialToSet": {"asset": "NAME"}}}}]}]})";
    // The search is case-sensitive, so it passes over the "name" keys and replaces the four
    // letters of the placeholder.
    auto named = [&clip](const std::string& name) {
        std::string text = clip;
        text.replace(text.find("NAME"), 4, name);
        return json::Parse(text);
    };
    const auto timeline = engine::TimelineAsset::FromJson(named("Glow"), "Look", lookup);
    // The timeline keeps the found asset with the clip, under the name used in the data.
    EXPECT_EQ(timeline->tracks().at(0).clips.at(0).assets.at("Glow"), glow);
    // Stricter than FromData above, which turns an unknown name into null: reading a whole
    // timeline raises, and the message names the timeline, the clip and the asset.
    try {
        engine::TimelineAsset::FromJson(named("Gone"), "Look", lookup);
        ADD_FAILURE() << "read";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "TimelineAsset 'Look': clip 'A' refers to the asset 'Gone', which does not exist");
    }
}

TEST_F(TimelineChangeMaterialTest, StoppingPutsTheOwnMaterialBack) {
    PlayTo(0.7);
    // An assertion, because the check after Stop would prove nothing if the material had never
    // changed.
    ASSERT_EQ(renderer->sharedMaterial(), glow);
    director->Stop();
    EXPECT_EQ(renderer->sharedMaterial(), own);
    // Each play subscribes once and each stop ends it, though the mixer is gone by then.
    EXPECT_EQ(director->stopped().GetListenerCount(), 0);
    PlayTo(1.2);
    // Rebuilding in the middle of the Dim clip must neither lose the remembered material nor leave
    // an extra listener on stopped().
    director->RebuildGraph();
    director->Stop();
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(director->stopped().GetListenerCount(), 0);
}

TEST_F(TimelineChangeMaterialTest, ARendererWithoutMaterialGetsNoneBackNotTheFirstClips) {
    // Null is a legitimate original here. It must not pass for "nothing remembered yet", or a
    // clip's material could be taken as the original.
    renderer->SetSharedMaterial(nullptr);
    PlayTo(0.7);
    EXPECT_EQ(renderer->sharedMaterial(), glow);
    // From 0.7 to 1.7 s, past the end of Dim at 1.5.
    RunFor(1.0);
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    director->Stop();
    // A second play, to check that the remembered null still holds after a stop.
    PlayTo(0.7);
    director->Stop();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

TEST_F(TimelineChangeMaterialTest, AnAuthoredMaterialIsTheOneRestored) {
    const MaterialPtr authored = Make("Authored");
    // Set before the first play, so it takes precedence over the material the renderer has at that
    // time.
    track->_originalMaterial = authored;
    // 0.2 s lies before the first clip, so the authored material shows even without an active
    // clip.
    PlayTo(0.2);
    EXPECT_EQ(renderer->sharedMaterial(), authored);
    // The remembered material belongs to the loaded timeline and outlasts the play.
    director->Stop();
    renderer->SetSharedMaterial(own);
    // Evaluating outside play mode still applies the material remembered earlier, not the one just
    // put on the renderer.
    TimelinePlayMode::SetPlaying(false);
    director->Evaluate();
    EXPECT_EQ(renderer->sharedMaterial(), authored);
}

TEST_F(TimelineChangeMaterialTest, StoppingAfterTheRendererWasDestroyedTouchesNothing) {
    PlayTo(0.7);
    auto* mixer = GraphBehaviour<TimelineChangeMaterialMixer>();
    ASSERT_NE(mixer, nullptr);
    // Confirms that the mixer holds this very renderer, so that destroying it really concerns the
    // stop below.
    EXPECT_EQ(mixer->_cachedRender.get(), renderer);
    engine::Object::Destroy(sprite);
    // Gives the destruction a frame to take effect before the stop.
    RunFrames(1);
    director->Stop();
    // The listener has to be gone even though there was nothing to restore. The sprite and
    // renderer pointers are not used again after the destruction.
    EXPECT_EQ(director->stopped().GetListenerCount(), 0);
}

}  // namespace
}  // namespace vornhald::timelines::changematerial
