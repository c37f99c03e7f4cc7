/*
 * Checks what evaluating a timeline does to its TimelineInfoTrack in the two play modes. While
 * authoring, repeated track names are made unique and a binding path is recorded for the other
 * tracks; while playing, the track takes the director but names and entries stay as they were. The
 * fixture loads five retarget tracks with clashing names plus the info track, and the tests bind,
 * evaluate and read the result back. The mode has to be chosen before the director runs.
 */
#include "core/timelines/TimelineTest.h"
#include "core/timelines/info/TimelineInfoBehaviour.h"
#include "core/timelines/info/TimelineInfoTrack.h"

#include "platform/engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vornhald::timelines::info {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries EntriesOf(const TimelineInfoTrack& track) {
    Entries entries;
    for (const auto& entry : track.info)
        entries.emplace_back(entry.bindingName, entry.bingingObject);
    return entries;
}

class TimelineInfoTrackTest : public testing::TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        Load(R"({"tracks": [
            {"name": "Hit", "type": "TimelineRetargetTrack"},
            {"name": "Hit", "type": "TimelineRetargetTrack"},
            {"name": "Hit", "type": "TimelineRetargetTrack"},
            {"name": "Move", "type": "TimelineRetargetTrack"},
            {"name": "Move", "type": "TimelineRetargetTrack"},
            {"name": "Info", "type": "TimelineInfoTrack", "clips": [
                {"name": "Note", "start": 0, "duration": 1, "type": "TimelineInfoClip"}]}]})");
        info = TrackNamed<TimelineInfoTrack>("Info");
        ASSERT_NE(info, nullptr);
    }

    std::vector<std::string> TrackNames() const {
        std::vector<std::string> names;
        for (const auto& track : director->timeline()->GetOutputTracks()) {
            names.push_back(track->name());
        }
        return names;
    }

    // Goes by index because the names repeat until the timeline has been evaluated for authoring;
    // an index past the end throws from at().
    engine::TimelineTrack* Track(std::size_t index) const {
        return director->timeline()->GetOutputTracks().at(index).get();
    }

    // Borrowed from the loaded timeline, so it has to be looked up again after another Load.
    TimelineInfoTrack* info = nullptr;
};

TEST_F(TimelineInfoTrackTest, AuthoringRenamesRepeatedNamesAndRecordsEachBindingsPath) {
    auto* actor = MakeObject("Actor", MakeObject("Stage"));
    auto* prop = MakeObject("Prop");
    director->SetGenericBinding(Track(0), actor);
    // A bound component is recorded by the path of its object, here "Prop", just as a bound object
    // is.
    director->SetGenericBinding(Track(1), prop->AddComponent<engine::SpriteRenderer>().get());
    // Earlier entries serve the tracks without a binding, by the names they end up with.
    info->info = {{"Move", "Old/Path"}, {"Move 3", ""}, {"Hit 2", "Earlier/Path"}};

    TimelinePlayMode::SetPlaying(false);
    director->Evaluate();

    // The suffix counts renames over the whole timeline, not per name: the two extra "Hit" tracks
    // take 1 and 2, so the second "Move" takes 3.
    EXPECT_EQ(TrackNames(),
              (std::vector<std::string>{"Hit", "Hit 1", "Hit 2", "Move", "Move 3", "Info"}));
    // Entries follow track order, not the order of the earlier list. "Hit 2" has no binding, so it
    // keeps the path stored under its new name, and "Move 3" keeps its empty one.
    EXPECT_EQ(EntriesOf(*info), (Entries{{"Hit", "Stage/Actor"},
                                         {"Hit 1", "Prop"},
                                         {"Hit 2", "Earlier/Path"},
                                         {"Move", "Old/Path"},
                                         {"Move 3", ""}}));
    EXPECT_EQ(info->director.get(), director);
}

TEST_F(TimelineInfoTrackTest, PlayingTakesTheDirectorButRecordsNothing) {
    // No track bears this name, so rebuilding the entries would drop it.
    info->info = {{"Kept", "As/Is"}};
    director->Play();
    RunFrames(1);
    EXPECT_EQ(info->director.get(), director);
    EXPECT_EQ(EntriesOf(*info), (Entries{{"Kept", "As/Is"}}));
    EXPECT_EQ(TrackNames()[1], "Hit");
    auto* clip = GraphBehaviour<TimelineInfoBehaviour>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->director.get(), director);
}

}  // namespace
}  // namespace vornhald::timelines::info
