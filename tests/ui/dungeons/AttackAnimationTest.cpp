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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using engine::Vector3;
using kestrune::ui::AttackAnimation;

// One animation object with its director and the parts its class moves.
std::string AnimationTemplate(const std::string& type, const std::string& parts) {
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
                       {"type": ")" + type + R"(", "director": "@")" + refs + R"(}],
        "children": [)" + children + "]}";
}

class AttackAnimationTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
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
        for (int i = 0; i < 5; ++i) {
            slots.push_back(MakeRect(canvas, "Slot" + std::to_string(i), {180, 260},
                                     {-400.0f + 200.0f * i, -600.0f})
                                ->GetComponent<engine::RectTransform>());
        }
    }

    template <class T>
    T* Make(const std::string& type, const std::string& parts) {
        objects.push_back(BuildTemplate(AnimationTemplate(type, parts), canvas->transform()));
        return objects.back()->GetComponent<T>();
    }

    int LightTaps() const {
        int taps = 0;
        for (auto type : ::haptics::Haptics::Played())
            taps += type == ::haptics::HapticTypes::LightImpact ? 1 : 0;
        return taps;
    }

    // Runs frames until the task completes; the number of frames it took, or -1.
    int FramesUntilDone(const tasks::Task<void>& task, int maxFrames = 600) {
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
    EXPECT_EQ(AttackAnimation::BezierPathHor(start, center, finish, true),
              (std::vector<Vector3>{center, {0, -100, 0}, {110, 20, 0}, finish, {-90, 20, 0},
                                    {30, -60, 0}}));
    EXPECT_EQ(AttackAnimation::BezierPathHor(start, center, finish, false),
              (std::vector<Vector3>{center, {0, 100, 0}, {-90, 20, 0}, finish, {110, 20, 0},
                                    {30, 140, 0}}));
    EXPECT_EQ(AttackAnimation::BezierPathVert(start, center, finish, true),
              (std::vector<Vector3>{center, {-100, 0, 0}, {10, 120, 0}, finish, {10, -80, 0},
                                    {-70, 40, 0}}));
    EXPECT_EQ(AttackAnimation::BezierPathVert(start, center, finish, false)[1], Vector3(100, 0, 0));
}

TEST(AttackAnimationPathTest, ChainAngleAimsFromThePointAtTheShiftedTarget) {
    using kestrune::ui::SubmissionBossAttack;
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
    for (const Case& c : std::vector<Case>{
             {"TemptationAttack", "_trail", 3, 105},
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
        AttackAnimation* animation = nullptr;
        if (c.type == "TemptationAttack") {
            auto* a = Make<kestrune::ui::TemptationAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        } else if (c.type == "TemptationBossAttack") {
            auto* a = Make<kestrune::ui::TemptationBossAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        } else if (c.type == "IntrigueAttack") {
            auto* a = Make<kestrune::ui::IntrigueAttack>(c.type, c.parts);
            a->Load(damage);
            animation = a;
        } else if (c.type == "IntrigueBossAttack") {
            auto* a = Make<kestrune::ui::IntrigueBossAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        } else if (c.type == "DominationAttack") {
            auto* a = Make<kestrune::ui::DominationAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        } else if (c.type == "DominationBossAttack") {
            auto* a = Make<kestrune::ui::DominationBossAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        } else {
            auto* a = Make<kestrune::ui::SubmissionAttack>(c.type, c.parts);
            a->Load(slots[0], damage);
            animation = a;
        }
        auto play = animation->Play();
        RunFrames(c.lastHitFrame - 2);
        EXPECT_EQ(hits, c.hits - 1) << "the last hit has not come yet";
        const int rest = FramesUntilDone(play);
        EXPECT_GE(rest, 0);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(LightTaps(), c.hits);
    }
}

TEST_F(AttackAnimationTest, BossAttacksAimAtTheSlotGivenAtLoad) {
    auto* temptation = Make<kestrune::ui::TemptationBossAttack>("TemptationBossAttack",
                                                               "_trail,_content");
    std::vector<float> ends;
    for (auto* slot : slots) {
        temptation->Load(slot, nullptr);
        ends.push_back(temptation->EndPosition().x);
    }
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_FLOAT_EQ(ends[i] - ends[i - 1], 200.0f);

    auto* domination =
        Make<kestrune::ui::DominationBossAttack>("DominationBossAttack", "_whip1,_whip2,_whip3,_blood");
    domination->Load(slots[2], nullptr);
    const auto middle = domination->EndPosition();
    domination->Load(slots[3], nullptr);
    EXPECT_FLOAT_EQ(domination->EndPosition().x - middle.x, 200.0f);
}

TEST_F(AttackAnimationTest, SubmissionChainsGrowAndTheCardDrawsOnTopUntilTheEnd) {
    const std::string tmpl = R"({"name": "SubmissionBossAttack", "rect": {"size": [100, 100]},
        "components": [{"type": "PlayableDirector"},
                       {"type": "SubmissionBossAttack", "director": "@", "_chain1": "@Chain1",
                        "_chain2": "@Chain2", "_chain3": "@Chain3", "_content": "@Content",
                        "_chainDead": "@ChainDead", "_chain1Renderer": "@Chain1",
                        "_chain2Renderer": "@Chain2", "_chain3Renderer": "@Chain3"}],
        "children": [
            {"name": "Chain1", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Chain2", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Chain3", "components": [{"type": "SpriteRenderer", "drawMode": "Tiled", "size": [20, 50]}]},
            {"name": "Content", "rect": {"size": [10, 10]}},
            {"name": "ChainDead", "rect": {"size": [10, 10]}}]})";
    objects.push_back(BuildTemplate(tmpl, canvas->transform()));
    auto* attack = objects.back()->GetComponent<kestrune::ui::SubmissionBossAttack>();
    auto* chain2 = objects.back()->transform()->Find("Chain2")->gameObject()
                       ->GetComponent<engine::SpriteRenderer>();
    int hits = 0;
    attack->Load(slots[1], [&hits] { ++hits; });
    EXPECT_FLOAT_EQ(chain2->size().y, 0.0f);
    EXPECT_FLOAT_EQ(chain2->size().x, 20.0f);
    ASSERT_NE(slots[1]->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(slots[1]->gameObject()->GetComponent<engine::Canvas>()->sortingOrder(), 1);

    auto play = attack->Play();
    RunFrames(40);
    EXPECT_FLOAT_EQ(chain2->size().y, attack->ChainLength(1)) << "grown";
    const int rest = FramesUntilDone(play);
    EXPECT_GE(rest, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(chain2->size().y, 0.0f) << "drawn back";
    EXPECT_EQ(slots[1]->gameObject()->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(AttackAnimationTest, PlayWaitsForTheLongerOfTimelineAndSequence) {
    auto* intrigue = Make<kestrune::ui::IntrigueAttack>("IntrigueAttack", "");
    auto timeline = engine::TimelineAsset::FromJson(json::Value::parse(R"({"tracks": [
        {"name": "Odd", "type": "NoSuchTrack", "clips": [
            {"name": "X", "start": 0, "duration": 3, "type": "NoSuchClip", "data": {}}]}]})"),
                                                    "Long");
    objects.back()->GetComponent<engine::PlayableDirector>()->SetPlayableAsset(timeline);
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

}  // namespace
}  // namespace uitest
