/*
 * Plays a one-clip activation timeline through a director and watches the active flag of the bound
 * object. The fixture registers the track types, binds the inactive target under the track's name
 * and runs one frame. The tests then start playback themselves and advance it, either by running
 * time or by setting it.
 */
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/timeline/ActivationTrack.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::GameObject;

class ActivationTrackTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ActivationTrack::RegisterTypes();
        auto object = GameObject::Create("Director");
        director = object->AddComponent<engine::PlayableDirector>().get();
        // Keeps the frame run at the end of SetUp from starting playback, so a test's own Play
        // call is the start.
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(
            engine::TimelineAsset::FromJson(json::Value::parse(R"({"tracks": [
            {"name": "Show", "type": "ActivationTrack", "clips": [
                {"name": "On", "start": 0.5, "duration": 0.5, "type": "ActivationPlayableAsset"}]}]})"),
                                            "Shows"));
        target = GameObject::Create("Target").get();
        target->SetActive(false);
        director->SetGenericBinding("Show", target);
        RunFrames(1);
    }

    // Plain pointers: the handles from Create are gone after SetUp, so the engine has to keep both
    // objects alive.
    engine::PlayableDirector* director = nullptr;
    GameObject* target = nullptr;
};

// The bound object shows while its clip plays and, under Hold, stays shown at the end; the types
// are known, so nothing plays empty.
TEST_F(ActivationTrackTest, TheBoundObjectIsActiveWhileItsClipPlays) {
    target->SetActive(true);
    director->Play();
    // The clip covers 0.5 to 1.0, so at 0.25 the track must switch off the object just switched
    // on.
    RunFor(0.25);
    EXPECT_FALSE(target->activeSelf());
    RunFor(0.5);
    EXPECT_TRUE(target->activeSelf());
    // 1.75 in all, well past the clip's end at 1.0.
    RunFor(1.0);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_TRUE(target->activeSelf());
    for (const auto& line : logged()) EXPECT_NE(line.type, engine::LogType::Warning) << line.text;
}

TEST_F(ActivationTrackTest, JumpingToTheEndShowsTheObjectAtOnce) {
    director->Play();
    director->SetTime(director->duration());
    RunFrames(1);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
