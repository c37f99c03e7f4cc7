/*
 * Checks that timeline JSON naming the framework's track and clip types turns into objects of
 * those types with their data filled in. One test takes the long way, packing kShow into an asset
 * bundle, loading it as a TimelineAsset and playing it before looking up tracks and clips by name.
 * The other passes malformed clip data straight to Load and expects a json::TypeError.
 */
#include "core/timelines/TimelineTest.h"
#include "core/timelines/changematerial/TimelineChangeMaterialClip.h"
#include "core/timelines/changematerial/TimelineChangeMaterialTrack.h"
#include "core/timelines/info/TimelineInfoClip.h"
#include "core/timelines/info/TimelineInfoTrack.h"
#include "core/timelines/retarget/TimelineRetargetClip.h"
#include "core/timelines/retarget/TimelineRetargetTrack.h"
#include "core/timelines/timemachine/TimeMachineClip.h"
#include "core/timelines/timemachine/TimeMachineTrack.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/core/Log.h"
#include "platform/json/TypeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vornhald::timelines {
namespace {

using ::testing::HasSubstr;

class CustomTimelinesTest : public testing::TimelineTest {};

// One track for each type under test. The Info clip has no "data" at all, which must be accepted,
// and the Glow clip names its material as a plain string, which leads to the null material and the
// single warning expected below.
constexpr const char* kShow = R"({"tracks": [
    {"name": "Moves", "type": "TimelineRetargetTrack", "clips": [
        {"name": "Move", "start": 0, "duration": 1, "type": "TimelineRetargetClip",
         "data": {"RetargetData": {"targetObjPath": "A/B", "parentObjPath": "C",
                                   "stayWorldPosition": true}}}]},
    {"name": "Info", "type": "TimelineInfoTrack", "clips": [
        {"name": "Note", "start": 0, "duration": 1, "type": "TimelineInfoClip"}]},
    {"name": "Jumps", "type": "TimeMachineTrack", "clips": [
        {"name": "Back", "start": 1, "duration": 0.5, "type": "TimeMachineClip",
         "data": {"action": 1, "timeToJumpTo": 0.5}}]},
    {"name": "Look", "type": "TimelineChangeMaterialTrack", "clips": [
        {"name": "Glow", "start": 0, "duration": 1, "type": "TimelineChangeMaterialClip",
         "data": {"_changeMaterialData": {"materialToSet": "Glow"}}}]}]})";

TEST_F(CustomTimelinesTest, TimelinesFromABundleGetTheFrameworksTracksAndClips) {
    // The entry is packed as "show.timeline.json" but requested as "show", without the extensions.
    const auto bundle = engine::AssetBundle::LoadFromMemory(
        engine::AssetBundleWriter::Pack("fx", {{"show.timeline.json", kShow}}));
    ASSERT_NE(bundle, nullptr);
    director->Play(bundle->LoadAsset<engine::TimelineAsset>("show"));
    RunFrames(2);

    EXPECT_NE(TrackNamed<retarget::TimelineRetargetTrack>("Moves"), nullptr);
    EXPECT_NE(TrackNamed<info::TimelineInfoTrack>("Info"), nullptr);
    EXPECT_NE(TrackNamed<timemachine::TimeMachineTrack>("Jumps"), nullptr);
    EXPECT_NE(TrackNamed<changematerial::TimelineChangeMaterialTrack>("Look"), nullptr);
    const auto move = ClipAsset<retarget::TimelineRetargetClip>("Moves", 0);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->RetargetData.targetObjPath, "A/B");
    EXPECT_EQ(move->RetargetData.parentObjPath, "C");
    EXPECT_TRUE(move->RetargetData.stayWorldPosition);
    EXPECT_NE(ClipAsset<info::TimelineInfoClip>("Info", 0), nullptr);
    const auto back = ClipAsset<timemachine::TimeMachineClip>("Jumps", 0);
    ASSERT_NE(back, nullptr);
    // Action 1 in the JSON.
    EXPECT_EQ(back->action, timemachine::TimeMachineBehaviour::TimeMachineAction::JumpToTime);
    EXPECT_FLOAT_EQ(back->timeToJumpTo, 0.5f);
    const auto glow = ClipAsset<changematerial::TimelineChangeMaterialClip>("Look", 0);
    ASSERT_NE(glow, nullptr);
    // The unresolved material leaves the field null and does not cost the clip or its track.
    EXPECT_EQ(glow->_changeMaterialData.materialToSet, nullptr);

    // The one warning: a material named in data cannot be resolved.
    std::vector<std::string> warnings;
    // Errors are collected along with warnings, and ElementsAre with one matcher demands exactly
    // one line, so any further complaint during load or play fails the test.
    for (const auto& line : logged()) {
        if (line.type != engine::LogType::Log) warnings.push_back(line.text);
    }
    EXPECT_THAT(warnings, ::testing::ElementsAre(HasSubstr("\"Glow\"")));
}

// A string where a number belongs must stop the load, not fall back to a default. The message has
// to contain both the clip type and the field, so the bad entry can be found in a large timeline.
TEST_F(CustomTimelinesTest, ClipDataOfTheWrongKindIsRefusedNamingTheField) {
    try {
        Load(R"({"tracks": [{"name": "Jumps", "type": "TimeMachineTrack", "clips": [
            {"name": "J", "start": 0, "duration": 1, "type": "TimeMachineClip",
             "data": {"timeToJumpTo": "soon"}}]}]})");
        FAIL() << "the timeline was accepted";
    } catch (const json::TypeError& error) {
        EXPECT_THAT(error.what(), HasSubstr("TimeMachineClip.timeToJumpTo"));
    }
}

}  // namespace
}  // namespace vornhald::timelines
