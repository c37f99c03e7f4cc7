/*
 * Plays the dungeon attack animations frame by frame and checks where their parts are placed, when
 * the damage callback and the haptic tap come, and when the play task completes. Templates are
 * written as JSON strings, built under one canvas, and kept in a list whose last entry is the one
 * the lookup helpers work on. The usual order is to build, Load with a target slot and a damage
 * callback, Play, then step frames until the task is done. The simulated step equals the
 * animation's own frame length, so the numbers in the tables are frame counts.
 */
#include "ui/dungeons/AttackAnimation.h"

#include "support/UiTestHelpers.h"
#include "ui/dungeons/DominationAttack.h"
#include "ui/dungeons/DominationBossAttack.h"
#include "ui/dungeons/IntrigueAttack.h"
#include "ui/dungeons/IntrigueBossAttack.h"
#include "ui/dungeons/SubmissionAttack.h"
#include "ui/dungeons/SubmissionBossAttack.h"
#include "ui/dungeons/TemptationAttack.h"
#include "ui/dungeons/TemptationBossAttack.h"
#include "ui/widgets/WidgetTemplate.h"

#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using engine::Vector3;
using kestrune::ui::AttackAnimation;

// One animation object with its director and the parts its class moves.
std::string AnimationTemplate(const std::string& type, const std::string& parts) {
    // `parts` is a comma-separated list of field names, each with one leading character that the
    // child's name drops: "_trail" makes a child "trail" and the binding "_trail": "@trail". An
    // empty string makes no children and binds the director alone.
    std::string children;
    std::string refs;
    std::size_t start = 0;
    while (start < parts.size()) {
        auto end = parts.find(',', start);
        if (end == std::string::npos) end = parts.size();
        const std::string name = parts.substr(start, end - start);
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + name.substr(1) +
                    R"(", "rect": {"size": [10, 10]}})";
        refs += R"(, ")" + name + R"(": "@)" + name.substr(1) + R"(")";
        start = end + 1;
    }
    return R"({"name": ")" + type + R"(", "rect": {"size": [100, 100]},
        "components": [{"type": "PlayableDirector"},
                       {"type": ")" +
           type + R"(", "director": "@")" + refs + R"(}],
        "children": [)" +
           children + "]}";
}

// The boss's Submission attack with three tiled chains; the renderers bound to the chains, or
// left null.
std::string SubmissionBossTemplate(bool bindRenderers) {
    // Gives the JSON value with its quotes, "@Chain1" for example, or a bare null, so the template
    // text must not add quotes around it.
    const auto renderer = [bindRenderers](const std::string& chain) {
        return bindRenderers ? R"("@)" + chain + R"(")" : std::string("null");
    };
    return R"({"name": "SubmissionBossAttack", "rect": {"size": [100, 100]},
        "components": [{"type": "PlayableDirector"},
                       {"type": "SubmissionBossAttack", "director": "@", "_chain1": "@Chain1",
                        "_chain2": "@Chain2", "_chain3": "@Chain3", "_content": "@Content",
                        "_chainDead": "@ChainDead", "_chain1Renderer": )" +
           renderer("Chain1") + R"(, "_chain2Renderer": )" + renderer("Chain2") +
           R"(, "_chain3Renderer": )" + renderer("Chain3") + R"(}],
        "children": [
            {"name": "Chain1", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Chain2", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Chain3", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Content", "rect": {"size": [10, 10]}},
            {"name": "ChainDead", "rect": {"size": [10, 10]}}]})";
}

class AttackAnimationTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Templates name their component by string, so the types are registered before a test
        // builds one.
        kestrune::ui::TemptationAttack::RegisterComponent();
        kestrune::ui::TemptationBossAttack::RegisterComponent();
        kestrune::ui::IntrigueAttack::RegisterComponent();
        kestrune::ui::IntrigueBossAttack::RegisterComponent();
        kestrune::ui::DominationAttack::RegisterComponent();
        kestrune::ui::DominationBossAttack::RegisterComponent();
        kestrune::ui::SubmissionAttack::RegisterComponent();
        kestrune::ui::SubmissionBossAttack::RegisterComponent();
        SetStep(AttackAnimation::FrameSeconds);
        ::haptics::Haptics::Reset();
        ::haptics::Haptics::SetHapticsEnabled(true);
        canvas = MakeCanvas();
        // Positions are 200 apart in x, from -400 for slot 0 through 0 for slot 2 to 400 for slot
        // 4, all at y -600. BossAttacksAimAtTheSlotGivenAtLoad relies on that spacing.
        for (int i = 0; i < 5; ++i) {
            slots.push_back(MakeRect(canvas, "Slot" + std::to_string(i), {180, 260},
                                     {-400.0f + 200.0f * i, -600.0f})
                                ->GetComponent<engine::RectTransform>());
        }
    }

    template <class T>
    T* Make(const std::string& type, const std::string& parts) {
        // Stored before the component is looked up, so Part and SetTimeline, which work on the
        // last entry, now refer to this animation. The list also holds shared ownership of the
        // earlier ones.
        objects.push_back(BuildTemplate(AnimationTemplate(type, parts), canvas->transform()));
        return objects.back()->GetComponent<T>();
    }

    // The part of the animation built last bound as `field` ("_trail" is the child "trail"), or
    // the child `field` when it has no leading underscore.
    engine::RectTransform* Part(const std::string& field) const {
        const std::string name = field.starts_with('_') ? field.substr(1) : field;
        engine::Transform* child = objects.back()->transform()->Find(name);
        if (child == nullptr) throw std::runtime_error("no part " + name);
        return child->gameObject()->GetComponent<engine::RectTransform>();
    }

    // Loads the animation of `type` on `slot`, built from `parts`, with `damage`.
    AttackAnimation* MakeLoaded(const std::string& type, const std::string& parts,
                                engine::RectTransform* slot, const std::function<void()>& damage) {
        using namespace kestrune::ui;
        // IntrigueAttack is the one type here whose Load takes no slot, so it cannot go through
        // the generic lambda below.
        if (type == "IntrigueAttack") {
            auto* a = Make<IntrigueAttack>(type, parts);
            a->Load(damage);
            return a;
        }
        const auto load = [&]<class T>(T* a) {
            a->Load(slot, damage);
            return a;
        };
        if (type == "TemptationAttack") return load(Make<TemptationAttack>(type, parts));
        if (type == "TemptationBossAttack") return load(Make<TemptationBossAttack>(type, parts));
        if (type == "IntrigueBossAttack") return load(Make<IntrigueBossAttack>(type, parts));
        if (type == "DominationAttack") return load(Make<DominationAttack>(type, parts));
        if (type == "DominationBossAttack") return load(Make<DominationBossAttack>(type, parts));
        // Anything not matched above is built as SubmissionAttack, so a misspelt type ends up
        // here. SubmissionBossAttack needs its tiled chains, and its tests build it from
        // SubmissionBossTemplate instead.
        return load(Make<SubmissionAttack>(type, parts));
    }

    // Gives the director of the animation built last a timeline of `seconds`.
    void SetTimeline(double seconds) {
        // The clip carries no data; what the tests use is its length, which gives the timeline its
        // duration. The asset goes to the animation built last, and the tests set it before Play.
        auto timeline = engine::TimelineAsset::FromJson(
            json::Value::parse(R"({"tracks": [{"name": "Odd", "type": "NoSuchTrack", "clips": [
                {"name": "X", "start": 0, "duration": )" +
                               std::to_string(seconds) +
                               R"(, "type": "NoSuchClip", "data": {}}]}]})"),
            "Timeline");
        objects.back()->GetComponent<engine::PlayableDirector>()->SetPlayableAsset(timeline);
    }

    // Counts since the last Haptics::Reset, so a test that plays several animations resets between
    // them.
    int LightTaps() const {
        int taps = 0;
        for (auto type : ::haptics::Haptics::Played())
            taps += type == ::haptics::HapticTypes::LightImpact ? 1 : 0;
        return taps;
    }

    // Runs frames until the task completes; the number of frames it took, or -1.
    int FramesUntilDone(const tasks::Task<void>& task, int maxFrames = 600) {
        // The check comes before the frame, so a task that is already complete gives 0, and
        // callers add the frames they ran themselves, as in 100 + rest.
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (task.IsCompleted()) return frame;
            RunFrames(1);
        }
        return -1;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<engine::RectTransform*> slots;
    std::vector<std::shared_ptr<engine::GameObject>> objects;
};

TEST(AttackAnimationPathTest, BezierPathsPutEachSegmentsEndBeforeItsControls) {
    const Vector3 start(0, 0), center(10, 20, 5), finish(30, 40, 7);
    // Each segment takes three entries: its end, then its two control points. The controls lie 100
    // units from the start, center or finish they belong to, and they have z 0 while the ends keep
    // theirs. In the first segment, {0, -100, 0} is start moved down and {110, 20, 0} is center
    // moved right; passing false mirrors these offsets.
    EXPECT_EQ(AttackAnimation::BezierPathHor(start, center, finish, true),
              (std::vector<Vector3>{
                  center, {0, -100, 0}, {110, 20, 0}, finish, {-90, 20, 0}, {30, -60, 0}}));
    EXPECT_EQ(AttackAnimation::BezierPathHor(start, center, finish, false),
              (std::vector<Vector3>{
                  center, {0, 100, 0}, {-90, 20, 0}, finish, {110, 20, 0}, {30, 140, 0}}));
    // The vertical form swaps the axes: controls at start and finish move along x, those at center
    // along y, as in {10, 120, 0} and {10, -80, 0}.
    EXPECT_EQ(AttackAnimation::BezierPathVert(start, center, finish, true),
              (std::vector<Vector3>{
                  center, {-100, 0, 0}, {10, 120, 0}, finish, {10, -80, 0}, {-70, 40, 0}}));
    EXPECT_EQ(AttackAnimation::BezierPathVert(start, center, finish, false)[1], Vector3(100, 0, 0));
}

TEST(AttackAnimationPathTest, ChainAngleAimsFromThePointAtTheShiftedTarget) {
    using kestrune::ui::SubmissionBossAttack;
    // Arguments are the point, the target and a shift added to the target's x. Straight down is 0
    // degrees and right is 90. In the last check the target (0, -10) shifted by 10 becomes (10,
    // -10), which gives 45.
    EXPECT_FLOAT_EQ(SubmissionBossAttack::GetAngle(0, 0, 10, 0, 0), 90.0f);
    EXPECT_FLOAT_EQ(SubmissionBossAttack::GetAngle(0, 0, 0, -10, 0), 0.0f);
    EXPECT_NEAR(SubmissionBossAttack::GetAngle(0, 0, 0, -10, 10), 45.0f, 1e-4);
}

TEST_F(AttackAnimationTest, EachHitRunsTheDamageAndATap) {
    struct Case {
        std::string type;
        std::string parts;
        int hits;
        int lastHitFrame;
    };
    for (const Case& c :
         std::vector<Case>{{"TemptationAttack", "_trail", 3, 105},
                           {"TemptationBossAttack", "_trail,_content", 3, 107},
                           {"IntrigueAttack", "", 1, 84},
                           {"IntrigueBossAttack", "_trail,_content", 1, 85},
                           {"DominationAttack", "_whip1,_whip2,_whip3,_bloodSmoke", 1, 34},
                           {"DominationBossAttack", "_whip1,_whip2,_whip3,_blood", 1, 39},
                           {"SubmissionAttack", "_content", 1, 99}}) {
        SCOPED_TRACE(c.type);
        ::haptics::Haptics::Reset();
        ::haptics::Haptics::SetHapticsEnabled(true);
        int hits = 0;
        const auto damage = [&hits] { ++hits; };
        AttackAnimation* animation = MakeLoaded(c.type, c.parts, slots[0], damage);
        auto play = animation->Play();
        // Stops two frames before the last hit. For TemptationAttack that is frame 103, with 2 of
        // 3 hits counted; for the single-hit attacks none has come.
        RunFrames(c.lastHitFrame - 2);
        EXPECT_EQ(hits, c.hits - 1) << "the last hit has not come yet";
        const int rest = FramesUntilDone(play);
        EXPECT_GE(rest, 0);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(LightTaps(), c.hits);
    }
}

TEST_F(AttackAnimationTest, BossAttacksAimAtTheSlotGivenAtLoad) {
    auto* temptation =
        Make<kestrune::ui::TemptationBossAttack>("TemptationBossAttack", "_trail,_content");
    std::vector<float> ends;
    for (auto* slot : slots) {
        temptation->Load(slot, nullptr);
        ends.push_back(temptation->EndPosition().x);
    }
    // Comparing neighbours rather than absolute points leaves out the fixed offset between a slot
    // and the end position. Loading the same object again must move the aim by the full 200
    // between slots.
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_FLOAT_EQ(ends[i] - ends[i - 1], 200.0f);

    auto* domination = Make<kestrune::ui::DominationBossAttack>("DominationBossAttack",
                                                                "_whip1,_whip2,_whip3,_blood");
    domination->Load(slots[2], nullptr);
    const auto middle = domination->EndPosition();
    domination->Load(slots[3], nullptr);
    EXPECT_FLOAT_EQ(domination->EndPosition().x - middle.x, 200.0f);
}

TEST_F(AttackAnimationTest, SubmissionChainsGrowAndTheCardDrawsOnTopUntilTheEnd) {
    objects.push_back(BuildTemplate(SubmissionBossTemplate(true), canvas->transform()));
    auto* attack = objects.back()->GetComponent<kestrune::ui::SubmissionBossAttack>();
    auto* chain2 = objects.back()
                       ->transform()
                       ->Find("Chain2")
                       ->gameObject()
                       ->GetComponent<engine::SpriteRenderer>();
    int hits = 0;
    attack->Load(slots[1], [&hits] { ++hits; });
    // Load, not Play, collapses the chains: height 0, with the template's width of 20 kept. It
    // also adds a canvas with order 1 to the card, and that canvas is gone when the play ends.
    EXPECT_FLOAT_EQ(chain2->size().y, 0.0f);
    EXPECT_FLOAT_EQ(chain2->size().x, 20.0f);
    ASSERT_NE(slots[1]->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(slots[1]->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1);

    auto play = attack->Play();
    RunFrames(40);
    // ChainLength counts from 0, so index 1 is Chain2.
    EXPECT_FLOAT_EQ(chain2->size().y, attack->ChainLength(1)) << "grown";
    const int rest = FramesUntilDone(play);
    EXPECT_GE(rest, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(chain2->size().y, 0.0f) << "drawn back";
    EXPECT_EQ(slots[1]->gameObject()->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(AttackAnimationTest, PlayWaitsForTheLongerOfTimelineAndSequence) {
    auto* intrigue = Make<kestrune::ui::IntrigueAttack>("IntrigueAttack", "");
    // At 3 s the timeline outlasts the sequence, whose hit comes at frame 84; 100 frames are past
    // the hit but only 1.7 s in. The task is expected to complete about 0.1 s before the asset's
    // full length.
    SetTimeline(3.0);
    int hits = 0;
    intrigue->Load([&hits] { ++hits; });
    auto play = intrigue->Play();
    RunFrames(100);
    EXPECT_EQ(hits, 1) << "the sequence is done";
    EXPECT_FALSE(play.IsCompleted()) << "the timeline is not";
    const int rest = FramesUntilDone(play);
    ASSERT_GE(rest, 0);
    // 2.9 s of timeline in all, 1.7 s of it already run.
    EXPECT_NEAR((100 + rest) * AttackAnimation::FrameSeconds, 2.9, 0.05);
}

// Each case is checked twice: right after Load for the starting places, and after the task is done
// for the end of the moves. All use slot 2, at x 0.
TEST_F(AttackAnimationTest, LoadPlacesThePartsAndTheMovesEndWhereTheyAimed) {
    // Slot position with z forced to 0, which is where TemptationAttack puts its trail; the other
    // placements are compared with the slot's position() directly, z included.
    const auto world = [this](int slot) {
        const Vector3 at = slots[slot]->position();
        return Vector3(at.x, at.y, 0.0f);
    };
    // localPosition is measured from the parent's pivot and anchoredPosition from the anchors, so
    // the two can differ for the same part. Each check reads the one its wanted values are given
    // in.
    const auto local = [this](const std::string& name) { return Part(name)->localPosition(); };
    const auto anchored = [this](const std::string& name) {
        return Vector3(Part(name)->anchoredPosition());
    };
    struct Case {
        std::string type;
        std::string parts;
        // What Load has placed, then where the moves end; each as {got, wanted}.
        std::function<std::vector<std::pair<Vector3, Vector3>>(AttackAnimation*)> loaded;
        std::function<std::vector<std::pair<Vector3, Vector3>>(AttackAnimation*)> played;
    };
    // Handles boss attacks only: the trail ones through their common base, otherwise
    // DominationBossAttack. Any other type would make the second cast null, so cases such as
    // TemptationAttack use fixed numbers instead.
    const auto end = [](AttackAnimation* a) {
        if (auto* trail = dynamic_cast<kestrune::ui::TrailBossAttack*>(a))
            return Vector3(trail->EndPosition());
        return Vector3(dynamic_cast<kestrune::ui::DominationBossAttack*>(a)->EndPosition());
    };
    const auto trailBoss = [&](Vector3 start) {
        // `start` is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns. The rest belongs to the test body or the fixture, which last until
        // the cases have run.
        return [&, start](AttackAnimation* a) {
            return std::vector<std::pair<Vector3, Vector3>>{
                {Part("_content")->position(), slots[2]->position()},
                {anchored("_trail"), start},
                {end(a), anchored("_content")}};
        };
    };
    const auto trailEnd = [&](AttackAnimation* a) {
        return std::vector<std::pair<Vector3, Vector3>>{{local("_trail"), end(a)}};
    };
    const std::vector<Case> cases{
        {"TemptationAttack", "_trail",
         [&](AttackAnimation*) {
             return std::vector<std::pair<Vector3, Vector3>>{
                 {Part("_trail")->position(), world(2)}};
         },
         [&](AttackAnimation*) {
             return std::vector<std::pair<Vector3, Vector3>>{{local("_trail"), {-73, 737, 0}}};
         }},
        {"TemptationBossAttack", "_trail,_content", trailBoss({-68, 695, 0}), trailEnd},
        {"IntrigueBossAttack", "_trail,_content", trailBoss({-88, 585, 0}), trailEnd},
        {"DominationAttack", "_whip1,_whip2,_whip3,_bloodSmoke",
         [&](AttackAnimation*) {
             return std::vector<std::pair<Vector3, Vector3>>{
                 {Part("_whip1")->position(), slots[2]->position()},
                 {Part("_bloodSmoke")->position(), slots[2]->position()},
                 {anchored("_whip2"), {-519, 242, 0}},
                 {anchored("_whip3"), {-519, 242, 0}}};
         },
         [&](AttackAnimation*) {
             return std::vector<std::pair<Vector3, Vector3>>{{local("_whip1"), {406, 1019, 0}},
                                                             {anchored("_whip2"), {462, 862, 0}},
                                                             {local("_whip3"), {524, 643, 0}}};
         }},
        {"DominationBossAttack", "_whip1,_whip2,_whip3,_blood",
         [&](AttackAnimation* a) {
             const Vector3 e = end(a);
             // The end position is 200 short of the blood's anchored place in both axes, and whips
             // 1 and 3 start on it; only whip 2 starts from a fixed point.
             return std::vector<std::pair<Vector3, Vector3>>{
                 {Part("_blood")->position(), slots[2]->position()},
                 {e + Vector3(200, 200, 0), anchored("_blood")},
                 {anchored("_whip2"), {-91, 638, 0}},
                 {anchored("_whip1"), e},
                 {anchored("_whip3"), e}};
         },
         [&](AttackAnimation* a) {
             const Vector3 e = end(a);
             return std::vector<std::pair<Vector3, Vector3>>{
                 {local("_whip1"), e + Vector3(377, 572, 0)},
                 {anchored("_whip2"), e + Vector3(400, 400, 0)},
                 {local("_whip3"), e + Vector3(527, 351, 0)}};
         }},
    };
    const auto expectNear = [](const std::vector<std::pair<Vector3, Vector3>>& pairs) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE("check " + std::to_string(i));
            EXPECT_NEAR(pairs[i].first.x, pairs[i].second.x, 0.01f);
            EXPECT_NEAR(pairs[i].first.y, pairs[i].second.y, 0.01f);
            EXPECT_NEAR(pairs[i].first.z, pairs[i].second.z, 0.01f);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A null damage callback is accepted: these plays run through their hit frames and still
        // have to finish.
        AttackAnimation* animation = MakeLoaded(c.type, c.parts, slots[2], nullptr);
        expectNear(c.loaded(animation));
        auto play = animation->Play();
        ASSERT_GE(FramesUntilDone(play), 0);
        expectNear(c.played(animation));
    }
}

TEST_F(AttackAnimationTest, AMoveWhosePartIsGoneReportsItsLabelAndThePlayStillEnds) {
    struct Case {
        std::string type;
        std::string parts;
        std::string gone;
        // Frames run before the part is destroyed, which selects the move that fails. For
        // DominationAttack, losing whip 1 at frame 10 is reported by move (1), losing whip 3 at
        // frame 33 by move (3).
        int frame;
        std::string label;
    };
    std::vector<std::string> labels;
    tween::Tweens::SetErrorHandler(
        [&labels](const std::string& label, std::exception_ptr) { labels.push_back(label); });
    for (const Case& c : std::vector<Case>{
             {"TemptationAttack", "_trail", "_trail", 20, "TemptationAttack (1)"},
             {"TemptationBossAttack", "_trail,_content", "_trail", 20, "TemptationBossAttack (1)"},
             {"IntrigueBossAttack", "_trail,_content", "_trail", 5, "IntrigueBossAttack (1)"},
             {"DominationAttack", "_whip1,_whip2,_whip3,_bloodSmoke", "_whip1", 10,
              "DominationAttack (1)"},
             {"DominationAttack", "_whip1,_whip2,_whip3,_bloodSmoke", "_whip3", 33,
              "DominationAttack (3)"},
             {"DominationBossAttack", "_whip1,_whip2,_whip3,_blood", "_whip2", 10,
              "DominationBossAttack (1)"},
             {"DominationBossAttack", "_whip1,_whip2,_whip3,_blood", "_whip1", 36,
              "DominationBossAttack (2)"}}) {
        SCOPED_TRACE(c.type + " " + c.gone);
        labels.clear();
        AttackAnimation* animation = MakeLoaded(c.type, c.parts, slots[1], nullptr);
        auto play = animation->Play();
        RunFrames(c.frame);
        engine::Object::DestroyImmediate(Part(c.gone)->gameObject());
        EXPECT_GE(FramesUntilDone(play), 0);
        // Other moves of the same part may report as well, so only the first label is compared.
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), c.label);
    }
    // The handler is set for the whole tween library and refers to this test's `labels`, so it is
    // taken out before the vector goes.
    tween::Tweens::SetErrorHandler(nullptr);
}

TEST_F(AttackAnimationTest, ASubmissionCardDrawsOnTopUntilTheTimelineIsDone) {
    struct Case {
        // Timeline length in seconds, paired with the frame by which the canvas is gone. With 0.5
        // s it goes by frame 26, well before the hit; with 3 s by frame 173, long after it. The
        // canvas is first checked five frames earlier, at 21 and 168, where it must still be
        // there.
        double timeline;
        int canvasGoneBy;
    };
    // The canvas goes when the timeline part ends, before or after the hit at frame 99.
    for (const Case& c : std::vector<Case>{{0.5, 26}, {3.0, 173}}) {
        SCOPED_TRACE(c.timeline);
        int hits = 0;
        AttackAnimation* animation =
            MakeLoaded("SubmissionAttack", "_content", slots[3], [&hits] { ++hits; });
        SetTimeline(c.timeline);
        auto* card = slots[3]->gameObject();
        EXPECT_NEAR(Part("_content")->position().x, slots[3]->position().x, 0.01f);
        auto* canvas = card->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), 1);
        EXPECT_EQ(canvas->additionalShaderChannels(),
                  engine::AdditionalCanvasShaderChannels::TexCoord1);
        auto play = animation->Play();
        RunFrames(c.canvasGoneBy - 5);
        EXPECT_NE(card->GetComponent<engine::Canvas>(), nullptr) << "still playing";
        RunFrames(5);
        EXPECT_EQ(card->GetComponent<engine::Canvas>(), nullptr);
        EXPECT_GE(FramesUntilDone(play), 0);
        EXPECT_EQ(hits, 1);
    }
}

TEST_F(AttackAnimationTest, SubmissionChainsTakeTheirOwnSpritesAndAimAtTheCard) {
    // No renderer bound: Load takes each chain's own.
    objects.push_back(BuildTemplate(SubmissionBossTemplate(false), canvas->transform()));
    auto* attack = objects.back()->GetComponent<kestrune::ui::SubmissionBossAttack>();
    int hits = 0;
    attack->Load(slots[4], [&hits] { ++hits; });
    const Vector3 e = attack->EndPosition();
    // The end position is given in the same space as Content's localPosition, so the chain angles
    // below can be worked out from local coordinates.
    EXPECT_NEAR(e.x, Part("Content")->localPosition().x, 0.01f);
    const auto angle = [](float degrees) {
        // Brings an angle into the range 0 to 360 so that equal directions compare equal: -90
        // gives -90 + 360 = 270, and 450 gives 90.
        return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    };
    struct Chain {
        std::string name;
        Vector3 at;
        // Shift of the aim in x, handed to GetAngle: the outer chains point 130 to either side of
        // the end position and the middle one straight at it.
        float delta;
    };
    for (const Chain& chain : std::vector<Chain>{{"Chain1", {-84.5f, 555.2f, 0}, -130.0f},
                                                 {"Chain2", {-82.0f, 550.0f, 0}, 0.0f},
                                                 {"Chain3", {-72.0f, 571.0f, 0}, 130.0f}}) {
        SCOPED_TRACE(chain.name);
        auto* transform = objects.back()->transform()->Find(chain.name);
        EXPECT_EQ(transform->localPosition(), chain.at);
        EXPECT_NEAR(angle(transform->localEulerAngles().z),
                    angle(kestrune::ui::SubmissionBossAttack::GetAngle(chain.at.x, chain.at.y, e.x,
                                                                       e.y, chain.delta)),
                    0.01f);
        EXPECT_FLOAT_EQ(transform->gameObject()->GetComponent<engine::SpriteRenderer>()->size().y,
                        0.0f);
    }
    auto* chainDead = Part("ChainDead");
    // The offset is the starting place of Chain2, so the dead chain sits at the end position plus
    // that start, and its rotation is Chain2's less 90 degrees.
    const Vector3 deadAt = e + Vector3(-82.0f, 550.0f, 0);
    EXPECT_NEAR(chainDead->localPosition().x, deadAt.x, 0.01f);
    EXPECT_NEAR(chainDead->localPosition().y, deadAt.y, 0.01f);
    EXPECT_NEAR(angle(chainDead->localEulerAngles().z),
                angle(objects.back()->transform()->Find("Chain2")->localEulerAngles().z - 90.0f),
                0.01f);

    auto play = attack->Play();
    RunFrames(40);
    EXPECT_FLOAT_EQ(objects.back()
                        ->transform()
                        ->Find("Chain3")
                        ->gameObject()
                        ->GetComponent<engine::SpriteRenderer>()
                        ->size()
                        .y,
                    attack->ChainLength(2));
    RunFrames(78 - 40);
    EXPECT_EQ(hits, 0) << "the hit comes at frame 80";
    EXPECT_GE(FramesUntilDone(play), 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(::haptics::Haptics::Played().size(), 1u);
}

TEST_F(AttackAnimationTest, ALaterLoadReplacesTheDamageCallback) {
    int first = 0;
    int second = 0;
    AttackAnimation* animation =
        MakeLoaded("TemptationBossAttack", "_trail,_content", slots[0], [&first] { ++first; });
    // The base pointer is cast back because Load with a slot is called on the concrete class; the
    // cast holds since MakeLoaded built exactly that type for this name.
    static_cast<kestrune::ui::TemptationBossAttack*>(animation)->Load(slots[1],
                                                                      [&second] { ++second; });
    auto play = animation->Play();
    EXPECT_GE(FramesUntilDone(play), 0);
    EXPECT_EQ(first, 0);
    // All three hits go to the callback of the second Load; callbacks are not added up.
    EXPECT_EQ(second, 3);
}

}  // namespace
}  // namespace uitest
