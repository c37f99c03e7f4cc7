/*
 * Checks that a retarget clip puts its target object under another parent when playback reaches
 * it, and that it does so once. The fixture builds World/Old/Hero and Stage/Slot, LoadClip
 * describes a timeline that names such objects by path, and the tests play it for part of its
 * length and look at the hero's parent. The clip's data is read from two places: the playing
 * graph, which holds a working copy, and the clip asset, which has to stay unchanged.
 */
#include "core/timelines/TimelineTest.h"
#include "core/timelines/retarget/TimelineRetargetClip.h"
#include "core/timelines/retarget/TimelineRetargetData.h"
#include "core/timelines/retarget/TimelineRetargetTrack.h"

#include "platform/engine/core/ObjectPath.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace vornhald::timelines::retarget {
namespace {

class TimelineRetargetTest : public testing::TimelineTest {
protected:
    void SetUp() override {
        TimelineTest::SetUp();
        world = MakeObject("World");
        old = MakeObject("Old", world);
        hero = MakeObject("Hero", old);
        slot = MakeObject("Slot", MakeObject("Stage"));
    }

    // One retarget clip from 0.1 s to 0.5 s, on a timeline of 1 s.
    void LoadClip(const std::string& target, const std::string& parent, bool stay = false) {
        // Doubled braces are fmt's escape for literal ones; the three single pairs take the two
        // paths and the flag, which fmt writes as true or false, both valid JSON. The paths go in
        // unescaped, so they must hold no quotes or backslashes. The "Pad" clip stretches the
        // timeline to 1 s, so playback doesn't end together with the retarget clip at 0.5 s.
        Load(fmt::format(R"({{"tracks": [
            {{"name": "Moves", "type": "TimelineRetargetTrack", "clips": [
                {{"name": "Move", "start": 0.1, "duration": 0.4, "type": "TimelineRetargetClip",
                  "data": {{"RetargetData": {{"targetObjPath": "{}", "parentObjPath": "{}",
                                              "stayWorldPosition": {}}}}}}}]}},
            {{"name": "Pad", "type": "TimelineInfoTrack", "clips": [
                {{"name": "Pad", "start": 0, "duration": 1, "type": "TimelineInfoClip"}}]}}]}})",
                         target, parent, stay));
    }

    // Null stands for a root object, which has no parent transform.
    engine::GameObject* ParentOf(const engine::GameObject* object) const {
        const engine::Transform* parent = object->transform()->parent();
        return parent != nullptr ? parent->gameObject() : nullptr;
    }

    engine::GameObject* world = nullptr;
    engine::GameObject* old = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* slot = nullptr;
};

TEST_F(TimelineRetargetTest, TheClipMovesItsTargetOnceOnItsFirstActiveFrame) {
    LoadClip("World/Old/Hero", "Stage/Slot");
    director->Play();
    // At 0.05 s the clip, which starts at 0.1 s, is not yet active; the next run reaches about
    // 0.15 s, inside it.
    RunFor(0.05);
    EXPECT_EQ(ParentOf(hero), old);
    RunFor(0.1);
    EXPECT_EQ(ParentOf(hero), slot);
    // The JSON names the clip "Move"; by now its display name has been replaced on the timeline's
    // own clip.
    EXPECT_EQ(director->timeline()->FindTrack("Moves")->clips()[0].displayName, "\u22D7");

    // Still inside the clip: it does not act again.
    hero->transform()->SetParent(world->transform());
    // This reaches about 0.35 s, before the clip's end at 0.5 s, so a clip that acted on each
    // active frame would pull the hero back to the slot.
    RunFor(0.2);
    EXPECT_EQ(ParentOf(hero), world);
}

TEST_F(TimelineRetargetTest, AClipWhoseObjectsAreMissingCountsAsDoneAnyway) {
    LoadClip("World/Old/Ghost", "Stage/Slot");
    director->Play();
    // The clip becomes active here and finds no target at its path.
    RunFor(0.15);
    // The target turns up while the clip is still active. Were the clip still waiting for it, the
    // next 0.2 s would move it to the slot and its old path would no longer resolve.
    MakeObject("Ghost", old);
    RunFor(0.2);
    EXPECT_NE(engine::ObjectPath::Find("World/Old/Ghost"), nullptr);
}

TEST_F(TimelineRetargetTest, StayWorldPositionDecidesWhatIsKept) {
    struct Case {
        bool stay;
        float worldX;
    };
    // The new parent's offset of 10 is what tells the two cases apart.
    slot->transform()->SetPosition({10.0f, 0.0f});
    for (const Case c : {Case{true, 1.0f}, Case{false, 11.0f}}) {
        SCOPED_TRACE(c.stay);
        // The first case leaves the hero under the slot, so it has to return to its old place
        // before the path "World/Old/Hero" resolves again.
        hero->transform()->SetParent(old->transform(), false);
        hero->transform()->SetLocalPosition({1.0f, 0.0f});
        LoadClip("World/Old/Hero", "Stage/Slot", c.stay);
        director->Play();
        RunFor(0.2);
        ASSERT_EQ(ParentOf(hero), slot);
        // The hero starts at world x 1, as its old parents stand at the origin. Staying keeps that
        // 1, which makes its local x -9 under the slot; otherwise the local 1 is kept and the
        // world x becomes 10 + 1 = 11.
        EXPECT_FLOAT_EQ(hero->transform()->position().x, c.worldX);
        director->Stop();
    }
}

TEST_F(TimelineRetargetTest, APathThroughCharactersLeadsToTheFirstShownCharacter) {
    auto* characters = MakeObject("Characters", MakeObject("Battle"));
    auto* knight = MakeObject("Knight", characters);
    auto* hand = MakeObject("Hand", knight);
    // The second character has a "Hand" of its own, so the unredirected path would resolve too and
    // only the rewritten path or the final parent shows the difference.
    MakeObject("Hand", MakeObject("Placeholder", characters));
    struct Case {
        const char* name;
        const char* parentPath;
        bool emptyContainer;
        const char* expectedParent;
    };
    // The redirect swaps the name after "Characters" for that of the container's first child:
    // "Placeholder" becomes "Knight" and the rest of the path stays. With no child to take, or
    // with just two names in the path, the path is left alone.
    const Case cases[] = {
        {"redirected to the first child", "Battle/Characters/Placeholder/Hand", false,
         "Battle/Characters/Knight/Hand"},
        {"an empty container keeps the path", "Battle/Characters/Placeholder/Hand", true,
         "Battle/Characters/Placeholder/Hand"},
        {"a path too short stays as it is", "Characters/Knight", false, "Characters/Knight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shown = MakeObject("Shown");
        // Both characters move out, which leaves "Characters" without children while the object
        // itself remains.
        if (c.emptyContainer) {
            knight->transform()->SetParent(shown->transform());
            engine::ObjectPath::Find("Battle/Characters/Placeholder")
                ->transform()
                ->SetParent(shown->transform());
        }
        LoadClip("World/Old/Hero", c.parentPath);
        director->Play();
        RunFor(0.2);
        // Read before Stop, while the graph built by Play is still the director's current one.
        auto* data = GraphBehaviour<TimelineRetargetData>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->parentObjPath, c.expectedParent);
        // The graph's copy changed, never the clip asset.
        EXPECT_EQ(ClipAsset<TimelineRetargetClip>("Moves", 0)->RetargetData.parentObjPath,
                  c.parentPath);
        director->Stop();
        if (c.emptyContainer) {
            // The knight goes back before the placeholder, the order in which they were first
            // made, since the redirect depends on which child comes first.
            knight->transform()->SetParent(characters->transform());
            engine::ObjectPath::Find("Shown/Placeholder")
                ->transform()
                ->SetParent(characters->transform());
        }
    }
    // The first case moves the hero here. In the later ones it is no longer at "World/Old/Hero",
    // so they check how the path is rewritten and leave the hero where it is.
    EXPECT_EQ(ParentOf(hero), hand);
}

TEST_F(TimelineRetargetTest, NothingMovesWhileAuthoring) {
    TimelinePlayMode::SetPlaying(false);
    LoadClip("World/Old/Hero", "Stage/Slot");
    director->Play();
    RunFor(0.3);
    EXPECT_EQ(ParentOf(hero), old);
    // At 0.3 s the clip is active, yet it doesn't count as executed: authoring neither moves the
    // target nor uses up the clip's single run.
    EXPECT_FALSE(GraphBehaviour<TimelineRetargetData>()->clipExecuted);
}

}  // namespace
}  // namespace vornhald::timelines::retarget
