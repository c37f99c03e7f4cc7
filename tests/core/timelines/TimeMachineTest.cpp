/*
 * Plays a director over small timelines of TimeMachineClip entries and checks where its time ends
 * up. Static helpers write the JSON of a single clip, LoadClips wraps them into a timeline, and
 * TimeAfterReachingTheJumps starts at 2 s, where the jump clips built by the helpers begin. In
 * that JSON, action 0 is a marker, 1 jumps to a time and 2 jumps to a marker. Other checks read
 * the mixer or clip behaviour from the graph, which needs an Evaluate or some frames first.
 */
#include "core/timelines/TimelineTest.h"
#include "core/timelines/timemachine/TimeMachineBehaviour.h"
#include "core/timelines/timemachine/TimeMachineClip.h"
#include "core/timelines/timemachine/TimeMachineMixerBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace vornhald::timelines::timemachine {
namespace {

class TimeMachineTest : public testing::TimelineTest {
protected:
    // The clips (JSON objects, comma-separated) on a "Jumps" track of a 5 s timeline.
    void LoadClips(const std::string& clips) {
        // The Pad clip stretches the timeline to 5 s, well past the jumps at 2 s. Doubled braces
        // are fmt's escape for literal ones, so the single pair in the "Jumps" track is where the
        // clips go.
        Load(fmt::format(R"({{"tracks": [
            {{"name": "Jumps", "type": "TimeMachineTrack", "clips": [{}]}},
            {{"name": "Pad", "type": "TimelineInfoTrack", "clips": [
                {{"name": "Pad", "start": 0, "duration": 5, "type": "TimelineInfoClip"}}]}}]}})",
                         clips));
    }

    // The label is inserted without JSON escaping, so it must not contain quotes or backslashes.
    static std::string Marker(const std::string& label, double start) {
        return fmt::format(
            R"({{"name": "M", "start": {}, "duration": 0.1, "type": "TimeMachineClip",
                 "data": {{"action": 0, "markerLabel": "{}"}}}})",
            start, label);
    }

    // Condition 0 lets the jump happen and 1 is Never.
    static std::string JumpToTime(float time, int condition = 0) {
        return fmt::format(
            R"({{"name": "J", "start": 2, "duration": 0.1, "type": "TimeMachineClip",
                 "data": {{"action": 1, "timeToJumpTo": {}, "condition": {}}}}})",
            time, condition);
    }

    static std::string JumpToMarker(const std::string& label) {
        return fmt::format(
            R"({{"name": "J", "start": 2, "duration": 0.1, "type": "TimeMachineClip",
                 "data": {{"action": 2, "markerToJumpTo": "{}"}}}})",
            label);
    }

    // Puts the director at 2 s, where the jump clips are, and lets two frames run: the first
    // evaluates there, the second wherever the first one sent the director.
    double TimeAfterReachingTheJumps() {
        director->Play();
        director->SetTime(2.0);
        RunFrames(2);
        return director->time();
    }
};

TEST_F(TimeMachineTest, ClipsAreNamedAfterWhatTheyDoAndTheFirstMarkerOfALabelWins) {
    LoadClips(Marker("intro", 1.0) + "," + Marker("loop", 2.5) + "," + Marker("intro", 3.0) + "," +
              JumpToTime(2.5f) + "," + JumpToMarker("loop") + "," +
              R"({"name": "Odd", "start": 4, "duration": 0.1, "type": "TimeMachineClip",
                  "data": {"action": 7}})");
    director->Evaluate();
    std::vector<std::string> names;
    for (const auto& clip : director->timeline()->FindTrack("Jumps")->clips()) {
        names.push_back(clip.displayName);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("\u25CF intro", "\u25CF loop", "\u25CF intro",
                                              "\u21A9 2.5", "\u21A9\uFE0E  loop", "Odd"));
    auto* mixer = GraphBehaviour<TimeMachineMixerBehaviour>();
    ASSERT_NE(mixer, nullptr);
    // "intro" stands at 1.0 and again at 3.0, and the later one does not overwrite the first.
    EXPECT_EQ(mixer->markerClips, (std::map<std::string, double>{{"intro", 1.0}, {"loop", 2.5}}));
    EXPECT_EQ(mixer->director.get(), director);
}

TEST_F(TimeMachineTest, ActiveJumpClipsMoveTheDirectorsTime) {
    // With no jump, the first frame evaluates at 2.0 and the second one step later. After a jump,
    // the second frame evaluates at the target itself, so the cases expect 0.25 and not 0.25 plus
    // a step.
    const double stayed = 2.0 + step();
    struct Case {
        const char* name;
        std::string clips;
        bool playing;
        double time;
    };
    // The missing marker is followed by a valid jump to 0.25, so a time that stays put shows that
    // the rest was skipped. The marker "here" is active at 2.0 as well, but does not stop the jump
    // after it.
    const Case cases[] = {
        {"to a fixed time", JumpToTime(0.25f), true, 0.25},
        {"to a marker's start", Marker("start", 0.5) + "," + JumpToMarker("start"), true, 0.5},
        {"never with the condition Never", JumpToTime(0.25f, 1), true, stayed},
        {"a missing marker ends the frame's jumps", JumpToMarker("gone") + "," + JumpToTime(0.25f),
         true, stayed},
        {"later jumps run after a marker", Marker("here", 2.0) + "," + JumpToTime(0.25f), true,
         0.25},
        {"not while authoring", JumpToTime(0.25f), false, stayed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimelinePlayMode::SetPlaying(c.playing);
        LoadClips(c.clips);
        EXPECT_NEAR(TimeAfterReachingTheJumps(), c.time, 1e-6);
        director->Stop();
    }
}

TEST_F(TimeMachineTest, AJumpClipJumpsAgainEachTimeItIsActive) {
    LoadClips(JumpToTime(0.25f));
    EXPECT_NEAR(TimeAfterReachingTheJumps(), 0.25, 1e-6);
    // Inside the clip again, which spans 2.0 to 2.1. The second jump works because the first left
    // clipExecuted false.
    director->SetTime(2.05);
    RunFrames(2);
    EXPECT_NEAR(director->time(), 0.25, 1e-6);
    auto* clip = GraphBehaviour<TimeMachineBehaviour>();
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->clipExecuted);
}

TEST_F(TimeMachineTest, ClipPlayablesCopyTheClipsSettingsOverTheTemplate) {
    // The template disagrees with the clip on action and markerLabel, and the clip's values must
    // win. clipExecuted is given only in the template, so its true has to survive the copying.
    LoadClips(R"({"name": "J", "start": 2, "duration": 0.1, "type": "TimeMachineClip",
                  "data": {"template": {"action": 0, "markerLabel": "old", "clipExecuted": true},
                           "action": 2, "condition": 1, "markerToJumpTo": "m",
                           "markerLabel": "own", "timeToJumpTo": 1.5}})");
    director->Evaluate();
    auto* clip = GraphBehaviour<TimeMachineBehaviour>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->action, TimeMachineBehaviour::TimeMachineAction::JumpToMarker);
    EXPECT_EQ(clip->condition, TimeMachineBehaviour::Condition::Never);
    EXPECT_FALSE(clip->ConditionMet());
    EXPECT_EQ(clip->markerToJumpTo, "m");
    EXPECT_EQ(clip->markerLabel, "own");
    EXPECT_FLOAT_EQ(clip->timeToJumpTo, 1.5f);
    EXPECT_TRUE(clip->clipExecuted);
}

}  // namespace
}  // namespace vornhald::timelines::timemachine
