/*
 * Parses timeline JSON into an asset and checks the fields read, the computed duration and the
 * refusal of malformed input.
 */
#include "platform/engine/assets/TimelineAsset.h"

#include <gtest/gtest.h>

namespace {

using engine::TimelineAsset;

TEST(TimelineAssetTest, ReadsTracksClipsAndTheirOwnData) {
    auto timeline = TimelineAsset::FromJson(json::Parse(R"({"tracks": [
        {"name": "Fade", "type": "CanvasGroupTrack", "clips": [
            {"name": "In", "start": 0, "duration": 0.5, "type": "FadeClip", "data": {"to": 1}},
            {"name": "Out", "start": 2, "duration": 1, "type": "FadeClip"}]},
        {"name": "Muted", "muted": true}]})"),
                                            "Intro");
    ASSERT_EQ(timeline->tracks().size(), 2u);
    const auto& fade = timeline->tracks()[0];
    EXPECT_EQ(fade.type, "CanvasGroupTrack");
    ASSERT_EQ(fade.clips.size(), 2u);
    EXPECT_EQ(fade.clips[0].data, json::Parse(R"({"to": 1})"));
    // The "Out" clip has no data entry and must read as empty rather than fail.
    EXPECT_TRUE(fade.clips[1].data.empty());
    EXPECT_TRUE(timeline->tracks()[1].muted);
    // The duration is the latest clip end: "Out" gives 2 + 1 = 3, and the track without clips adds
    // nothing.
    EXPECT_DOUBLE_EQ(timeline->duration(), 3.0);
}

TEST(TimelineAssetTest, MalformedTimelinesAreRefused) {
    // A root that is no object, a negative start and a duration that is text.
    for (const char* text : {R"([])", R"({"tracks": [{"clips": [{"start": -1}]}]})",
                             R"({"tracks": [{"clips": [{"duration": "x"}]}]})"}) {
        EXPECT_THROW(TimelineAsset::FromJson(json::Parse(text), "Bad"), std::invalid_argument)
            << text;
    }
}

}  // namespace
