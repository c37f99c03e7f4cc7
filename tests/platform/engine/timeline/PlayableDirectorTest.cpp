/*
 * Checks how a director turns timeline JSON into running track mixers and clip behaviours. A test
 * track and clip type are registered by name, and their behaviours write play, pause and mix lines
 * into one shared journal as frames run. The tests steer the director with Play, Stop, SetTime and
 * a wrap mode, then read the journal, the director's state and time, or the log. The mixer's lines
 * also show which object the track was bound to.
 */
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/timeline/Playable.h"
#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/PlayableGraph.h"
#include "platform/engine/timeline/TimelineInstance.h"
#include "platform/engine/timeline/TimelineTrack.h"
#include "platform/engine/timeline/TimelineTypeRegistry.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using engine::FrameData;
using engine::GameObject;
using engine::Playable;
using engine::PlayableDirector;
using engine::PlayState;
using engine::ScriptPlayable;
using testing::ElementsAre;

// One list for the whole test program, shared by the clip and mixer behaviours. It outlives a
// single test, so a fixture that reads it has to clear it first.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A clip behaviour that names itself from its template's label.
class MarkBehaviour : public engine::PlayableBehaviour {
public:
    std::string label;

    void OnBehaviourPlay(Playable, const FrameData&) override {
        Journal().push_back("play " + label);
    }
    void OnBehaviourPause(Playable, const FrameData&) override {
        Journal().push_back("pause " + label);
    }
};

class MarkClip : public engine::PlayableAsset {
public:
    MarkBehaviour templateBehaviour;

    // The template goes along so that the behaviour in the graph carries this clip's label, which
    // ends up in the journal.
    Playable CreatePlayable(engine::PlayableGraph& graph, GameObject*) override {
        return ScriptPlayable<MarkBehaviour>::Create(graph, templateBehaviour);
    }
};

// A mixer that writes down the weights of its inputs and the object its track is bound to.
class WeightMixer : public engine::PlayableBehaviour {
public:
    PlayableDirector* director = nullptr;

    void OnPlayableCreate(Playable playable) override {
        director = playable.GetGraph()->GetResolver();
    }
    void ProcessFrame(Playable playable, const FrameData&, engine::Object* playerData) override {
        std::string line = "mix";
        // Weights are reduced to 1 or 0 so that the text does not depend on exact blend values.
        // With clip A playing, B idle and the target bound, the line is "mix 1 0 @Target".
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            line += playable.GetInputWeight(i) > 0.0f ? " 1" : " 0";
        }
        line += playerData != nullptr ? " @" + playerData->name() : " @none";
        Journal().push_back(line);
        // Clip inputs carry their own behaviours, as a mixer reads them.
        if (auto* first = playable.GetInput(0).GetBehaviour<MarkBehaviour>()) {
            lastFirstLabel = first->label;
        }
    }
    std::string lastFirstLabel;
};

class WeightTrack : public engine::TimelineTrack {
public:
    Playable CreateTrackMixer(engine::PlayableGraph& graph, GameObject*, int inputCount) override {
        // The renaming leaves a countable trace: a further mixer made for the same track object
        // puts one more marker in front of the clip names, while freshly made clips would start
        // again from the plain name.
        for (engine::TimelineClip* clip : GetClips()) clip->displayName = "> " + clip->displayName;
        return ScriptPlayable<WeightMixer>::Create(graph, inputCount);
    }
};

class PlayableDirectorTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // Entries of the test before would otherwise still be there and upset the checks on the
        // first entry and on the exact list.
        Journal().clear();
        engine::TimelineTypeRegistry::RegisterTrack<WeightTrack>("WeightTrack");
        engine::TimelineTypeRegistry::RegisterClip("MarkClip", [](const json::Value& data) {
            auto clip = std::make_shared<MarkClip>();
            // A clip without a label in its data gets an empty one instead of failing.
            clip->templateBehaviour.label = data.value("label", "");
            return clip;
        });
        asset = engine::TimelineAsset::FromJson(json::Value::parse(R"({"tracks": [
            {"name": "Marks", "type": "WeightTrack", "clips": [
                {"name": "A", "start": 0.0, "duration": 0.5, "type": "MarkClip", "data": {"label": "a"}},
                {"name": "B", "start": 0.5, "duration": 0.5, "type": "MarkClip", "data": {"label": "b"}}
            ]}]})"),
                                                "Show");
        auto object = GameObject::Create("Director");
        director = object->AddComponent<PlayableDirector>().get();
        director->SetPlayOnAwake(false);
        director->SetPlayableAsset(asset);
        target = GameObject::Create("Target").get();
        director->SetGenericBinding("Marks", target);
        RunFrames(1);
    }

    // Kept beside the director so that a test can look up the timeline instance belonging to this
    // very asset.
    std::shared_ptr<engine::TimelineAsset> asset;
    PlayableDirector* director = nullptr;
    GameObject* target = nullptr;
};

TEST_F(PlayableDirectorTest, ClipsDriveTheirTracksMixerWithWeightsAndBinding) {
    EXPECT_DOUBLE_EQ(director->duration(), 1.0);
    director->SetExtrapolationMode(engine::DirectorWrapMode::None);
    int stops = 0;
    director->stopped().AddListener([&stops](PlayableDirector&) { ++stops; });
    director->Play();
    // The three runs stop at about 0.25, 0.75 and 1.25: inside A, inside B, and past the end at
    // 1.0, where the None mode stops the director.
    RunFor(0.25);
    EXPECT_EQ(director->state(), PlayState::Playing);
    RunFor(0.5);
    RunFor(0.5);
    // The mix lines repeat with the number of frames, so this asks only that these entries occur.
    // It does not check their order, which is why the first entry is compared separately.
    EXPECT_THAT(Journal(), testing::IsSupersetOf({"play a", "mix 1 0 @Target", "pause a", "play b",
                                                  "mix 0 1 @Target", "pause b"}));
    EXPECT_EQ(Journal().front(), "play a");
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(stops, 1);
    // Stopping by itself at the end also takes the time back to the start.
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(PlayableDirectorTest, WrapModesDecideWhatHappensAtTheEnd) {
    struct Case {
        const char* name;
        engine::DirectorWrapMode mode;
        PlayState state;
        double minTime;
        double maxTime;
    };
    // Each case runs 1.2 on a timeline 1.0 long. Hold stays at exactly 1.0, Loop comes round to
    // about 0.2 and so gets a range, and None is stopped at 0.
    const Case cases[] = {
        {"hold keeps the last frame", engine::DirectorWrapMode::Hold, PlayState::Playing, 1.0, 1.0},
        {"loop starts over", engine::DirectorWrapMode::Loop, PlayState::Playing, 0.0, 0.5},
        {"none stops", engine::DirectorWrapMode::None, PlayState::Paused, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the director playing, as Hold and Loop do, so it is
        // stopped to let the next one start from the beginning.
        director->Stop();
        director->SetExtrapolationMode(c.mode);
        director->Play();
        RunFor(1.2);
        EXPECT_EQ(director->state(), c.state);
        EXPECT_GE(director->time(), c.minTime);
        EXPECT_LE(director->time(), c.maxTime);
    }
}

TEST_F(PlayableDirectorTest, JumpingToTheEndShowsTheLastFrame) {
    director->Play();
    director->SetTime(director->duration());
    // Cleared after the jump so that only the following frame is recorded. The exact match then
    // shows that A never played on the way, and that the time 1.0, B's very end, still counts as
    // inside B.
    Journal().clear();
    RunFrames(1);
    EXPECT_THAT(Journal(), ElementsAre("play b", "mix 0 1 @Target"));
}

TEST_F(PlayableDirectorTest, TracksAreMadeOncePerLoadedAsset) {
    director->Play();
    RunFrames(1);
    director->Stop();
    director->Play();
    RunFrames(1);
    auto* track = director->timeline()->FindTrack("Marks");
    ASSERT_NE(track, nullptr);
    // Each graph build renamed the clips once more on the same track object.
    EXPECT_EQ(track->clips()[0].displayName, "> > A");
    // Looking up the instance for the asset gives the object the director already holds, not a
    // second one.
    EXPECT_EQ(engine::TimelineInstance::For(asset).get(), director->timeline());
}

TEST_F(PlayableDirectorTest, UnknownTypesPlayEmptyWithAWarning) {
    auto strange = engine::TimelineAsset::FromJson(json::Value::parse(R"({"tracks": [
        {"name": "Odd", "type": "NoSuchTrack", "clips": [
            {"name": "X", "start": 0, "duration": 1, "type": "NoSuchClip", "data": {}}]}]})"),
                                                   "Strange");
    director->Play(strange);
    RunFrames(3);
    EXPECT_EQ(director->state(), PlayState::Playing);
    // One track type and one clip type are unknown, and two warnings are expected although three
    // frames ran, so the warnings must not repeat with the frames.
    int warnings = 0;
    for (const auto& line : logged()) warnings += line.type == engine::LogType::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 2);
}

}  // namespace
