/*
 * Runs the card animations of the bet screen on a small template built from JSON and checks poses,
 * effects, callbacks and haptics at chosen moments. ShowBattle first waits for the background
 * twirl and then lets both cards enter; HideCards and the attacks start from the pose this leaves,
 * and Clear returns to the state before the first battle. The tests advance frame time in small
 * steps and look shortly before and after an expected change. The last test leaves the template
 * aside and checks the timeline files that ship with the game.
 */
#include "ui/bets/BetScreenAnimation.h"

#include "../widgets/WidgetTemplate.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/TimelineTypeRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIDissolve.h"
#include "platform/haptics/Haptics.h"
#include "platform/json/Value.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace uitest {
namespace {

using kestrune::ui::BetScreenAnimation;

// Returns a comma-separated list of sibling nodes without enclosing brackets, to be placed inside
// a "children" array. With "Left" the names become LeftItem, LeftFxAttack and so on. The effect
// nodes start inactive and the dissolves disabled, so finding one switched on later proves that
// the animation did it.
std::string SideNodes(const std::string& s) {
    return R"({"name": ")" + s + R"(Item", "rect": {"size": [400, 600]}, "children": [
            {"name": "Picture", "rect": {"size": [400, 600]},
             "components": [{"type": "Image"}, {"type": "UIDissolve", "enabled": false}]},
            {"name": "Frame", "rect": {"size": [400, 600]},
             "components": [{"type": "Image"}, {"type": "UIDissolve", "enabled": false}]},
            {"name": "Color", "rect": {"size": [400, 600]},
             "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
            {"name": "LookBtn", "rect": {"size": [50, 50]}}]},
        {"name": ")" +
           s + R"(FxAttack", "active": false}, {"name": ")" + s +
           R"(ElectroCrash", "active": false},
        {"name": ")" +
           s + R"(ElectroTrail", "active": false}, {"name": ")" + s +
           R"(ElectroSparks", "active": false},
        {"name": ")" +
           s + R"(Smoke", "active": false}, {"name": ")" + s + R"(SmokeEnd", "active": false})";
}

// Returns object members without braces that bind the component's fields to the nodes of
// SideNodes. Both spellings are needed: "left" gives the field _leftItem, while "Left" gives
// _dissolveImageLeft and the reference @LeftItem/Picture. A node renamed in one function must be
// renamed in the other.
std::string SideFields(const std::string& s, const std::string& lower) {
    return R"("_)" + lower + R"(Item": "@)" + s + R"(Item", "_dissolveImage)" + s + R"(": "@)" + s +
           R"(Item/Picture", "_dissolveFrame)" + s + R"(": "@)" + s + R"(Item/Frame", "_)" + lower +
           R"(FxAttack": "@)" + s + R"(FxAttack", "_)" + lower + R"(ElectroCrash": "@)" + s +
           R"(ElectroCrash", "_)" + lower + R"(ElectroTrail": "@)" + s + R"(ElectroTrail", "_)" +
           lower + R"(ElectroSparks": "@)" + s + R"(ElectroSparks", "_)" + lower +
           R"(LookBtn": "@)" + s + R"(Item/LookBtn", "_)" + lower + R"(Color": "@)" + s +
           R"(Item/Color", "_)" + lower + R"(Smoke": "@)" + s + R"(Smoke", "_)" + lower +
           R"(SmokeEnd": "@)" + s + R"(SmokeEnd")";
}

// The asset names "twirl" and "vs" are keys of the map that SetUp passes to BuildTemplate. With
// playOnAwake off, the directors stand still until the animation starts them.
std::string AnimationTemplate() {
    return R"({"name": "Cards", "rect": {"size": [1080, 1920]},
        "components": [{"type": "BetScreenAnimation", )" +
           SideFields("Left", "left") + ", " + SideFields("Right", "right") +
           R"(, "_backgroundPlayable": "@Background", "_twirl": "@Twirl", "_vsPlayable": "@VS"}],
        "children": [)" +
           SideNodes("Left") + ", " + SideNodes("Right") +
           R"(, {"name": "Background", "components": [{"type": "PlayableDirector",
                  "playableAsset": "twirl", "playOnAwake": false}]},
             {"name": "Twirl"},
             {"name": "VS", "active": false, "components": [{"type": "PlayableDirector",
                  "playableAsset": "vs", "playOnAwake": false}]}]})";
}

// One clip starting at 0 makes the timeline exactly as long as `duration`. It moves no object, as
// the tests just need the directors' state, time and length.
std::shared_ptr<engine::TimelineAsset> Timeline(const char* name, double duration) {
    return engine::TimelineAsset::FromJson(
        json::Parse(R"({"tracks": [{"name": "Main", "clips": [{"name": "All", "start": 0,
            "duration": )" +
                    std::to_string(duration) + "}]}]}"),
        name);
}

// The heights differ, 100 against 80, so a mix-up of the two sides fails even where the x values
// are mere mirror images.
constexpr engine::Vector2 kLeftFinish{-250.0f, 100.0f};
constexpr engine::Vector2 kRightFinish{250.0f, 80.0f};

// Degrees folded into -180..180, for comparing turned rotations.
float Folded(float degrees) {
    // fmod keeps the sign, hence a correction in both directions: 356 becomes -4, and -356 becomes
    // 4.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

class BetScreenAnimationTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Types have to be registered before the template is built, because the JSON refers to
        // components by name.
        engine::EngineComponents::RegisterAll();
        BetScreenAnimation::RegisterComponent();
        // Small fixed steps make the short checks meaningful: RunFrames(2) covers about 0.02 s,
        // and RunFor ends close to the time asked for.
        SetStep(0.01f);
        object = BuildTemplate(AnimationTemplate(), MakeCanvas()->transform(),
                               {{"twirl", Timeline("twirl", 1.5)}, {"vs", Timeline("vs", 1.0)}});
        animation = object->GetComponent<BetScreenAnimation>();
        // Sets the finishing positions before the first battle; ExpectFinalPose compares with the
        // same constants.
        animation->AdjustResolution(kLeftFinish, kRightFinish);
    }

    // The path must name a node of the template, since the result is used directly. Inactive nodes
    // are found as well, which the checks for switched-off effects depend on.
    engine::GameObject* Node(const std::string& path) const {
        return object->transform()->Find(path)->gameObject();
    }
    engine::RectTransform* Item(const std::string& side) const {
        return dynamic_cast<engine::RectTransform*>(Node(side + "Item")->transform());
    }
    engine::PlayableDirector* Director(const std::string& name) const {
        return Node(name)->GetComponent<engine::PlayableDirector>();
    }
    engine::UIDissolve* Dissolve(const std::string& path) const {
        return Node(path)->GetComponent<engine::UIDissolve>();
    }
    // The pose after an entrance: both cards active at their finish, at full size, turned only by
    // 4 or -4 degrees around z, with the colour overlay faded out.
    void ExpectFinalPose() const {
        for (const auto& [side, finish, z] :
             {std::tuple{"Left", kLeftFinish, 4.0f}, std::tuple{"Right", kRightFinish, -4.0f}}) {
            engine::RectTransform* item = Item(side);
            EXPECT_TRUE(item->gameObject()->activeSelf()) << side;
            EXPECT_NEAR(item->anchoredPosition().x, finish.x, 0.01f) << side;
            EXPECT_NEAR(item->anchoredPosition().y, finish.y, 0.01f) << side;
            EXPECT_NEAR(item->localScale().x, 1.0f, 0.001f) << side;
            EXPECT_NEAR(item->localScale().y, 1.0f, 0.001f) << side;
            const engine::Vector3 euler = item->localEulerAngles();
            // Angles are folded because a card that turned on its way may report nearly 360
            // instead of 0.
            EXPECT_NEAR(Folded(euler.x), 0.0f, 0.05f) << side;
            EXPECT_NEAR(Folded(euler.y), 0.0f, 0.05f) << side;
            EXPECT_NEAR(Folded(euler.z), z, 0.05f) << side;
            EXPECT_NEAR(
                Node(std::string(side) + "Item/Color")->GetComponent<engine::Image>()->color().a,
                0.0f, 0.001f)
                << side;
        }
    }
    // Shows a battle and lets its entrance end.
    void ShowWholeBattle() {
        // `shown` counts callbacks, and these come while the cards are still entering, not when
        // they have arrived.
        animation->ShowBattle([this] { ++shown; });
        RunFor(4.0);
    }

    // Owns the whole object tree; `animation` is a plain pointer into it and is valid as long as
    // this member is.
    std::shared_ptr<engine::GameObject> object;
    BetScreenAnimation* animation = nullptr;
    int shown = 0;
};

TEST_F(BetScreenAnimationTest, TheFirstBattleWaitsForTheTwirlAndLaterOnesEnterAtOnce) {
    animation->ShowBattle([this] { ++shown; });
    // After 1 s the 1.5 s twirl is still playing, so neither the cards nor the callback may have
    // come. At 2.1 s in total the entrance is under way, with the smoke still visible.
    RunFor(1.0);
    EXPECT_TRUE(animation->TwirlIsShown());
    EXPECT_EQ(Director("Background")->state(), engine::PlayState::Playing);
    EXPECT_FALSE(Node("LeftItem")->activeSelf());
    EXPECT_EQ(shown, 0);
    RunFor(1.1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Node("LeftItem")->activeSelf());
    EXPECT_TRUE(Node("LeftSmoke")->activeSelf());
    EXPECT_TRUE(Node("VS")->activeSelf());
    RunFor(2.0);
    ExpectFinalPose();
    EXPECT_EQ(haptics::Haptics::Played().size(), 2u);

    // The next battle replays the entrance from its start pose, without the twirl's wait.
    animation->ShowBattle([this] { ++shown; });
    // Checked without running a frame: ShowBattle itself has to switch the old VS off.
    EXPECT_FALSE(Node("VS")->activeSelf());
    RunFrames(2);
    EXPECT_EQ(shown, 2);
    // The callback has already come, yet the card is still away from its finish, so the entrance
    // really plays again and does not jump to the end.
    EXPECT_GT(std::abs(Item("Left")->anchoredPosition().y - kLeftFinish.y), 1.0f);
    RunFor(2.0);
    ExpectFinalPose();
}

TEST_F(BetScreenAnimationTest, SkippingDuringTheTwirlEndsTheEntranceAtOnce) {
    animation->ShowBattle([this] { ++shown; });
    RunFor(0.5);
    animation->SkipShowBattle();
    // The skip invokes the callback itself, before another frame runs, and the poses are final
    // just as soon.
    EXPECT_EQ(shown, 1);
    ExpectFinalPose();
    EXPECT_FALSE(Node("LeftSmoke")->activeSelf());
    EXPECT_FALSE(Node("RightSmoke")->activeSelf());
    EXPECT_TRUE(Node("VS")->activeSelf());
    RunFrames(2);
    EXPECT_DOUBLE_EQ(Director("VS")->time(), Director("VS")->duration());
    EXPECT_DOUBLE_EQ(Director("Background")->time(), Director("Background")->duration());
    // Runs past the moment when the twirl's wait would have ended. A wait that was not cancelled
    // would call back a second time or restart the entrance.
    RunFor(3.0);
    EXPECT_EQ(shown, 1);
    ExpectFinalPose();
    // A skipped entrance gives no haptics, while one that is played gives two.
    EXPECT_TRUE(haptics::Haptics::Played().empty());
}

TEST_F(BetScreenAnimationTest, SkippingAfterTheDriverEndedOnlyFinishesTheEntrances) {
    ShowWholeBattle();
    animation->ShowBattle([this] { ++shown; });
    // The twirl is not repeated, so three frames are enough for the callback while the cards are
    // still moving. Skipping now must finish the poses without calling back again.
    RunFrames(3);
    EXPECT_EQ(shown, 2);
    animation->SkipShowBattle();
    EXPECT_EQ(shown, 2);
    ExpectFinalPose();
    EXPECT_TRUE(Node("LeftSmoke")->activeSelf() == false);
}

TEST_F(BetScreenAnimationTest, HidingRunsTheEntranceBackwardsAndEndsAfterTwoAndAHalfSeconds) {
    ShowWholeBattle();
    int hidden = 0;
    animation->HideCards([&hidden] { ++hidden; });
    RunFrames(1);
    EXPECT_TRUE(Node("LeftSmokeEnd")->activeSelf());
    EXPECT_FALSE(Node("VS")->activeSelf());
    // At about 0.9 s the smoke is on, but the cards have not left their final pose; by 1.2 s the
    // smoke is off again.
    RunFor(0.9);
    EXPECT_TRUE(Node("LeftSmoke")->activeSelf());
    ExpectFinalPose();
    RunFor(0.3);
    EXPECT_FALSE(Node("LeftSmoke")->activeSelf());
    // Brings the total to about 2.4 s, just before the end at 2.5 s; the next 0.2 s pass it and
    // the callback arrives once.
    RunFor(1.2);
    EXPECT_EQ(hidden, 0);
    RunFor(0.2);
    EXPECT_EQ(hidden, 1);
    // The cards finish at a tenth of their size.
    EXPECT_NEAR(Item("Left")->localScale().x, 0.1f, 0.001f);
}

TEST_F(BetScreenAnimationTest, AnAttackDissolvesTheOtherCardAndSwitchesTheDissolveOffAtTheEnd) {
    struct Case {
        bool left;
        const char* attacker;
        const char* target;
        float flightX;
    };
    // The attacker ends 979 units beyond its own finish, on its own side: -250 - 979 = -1229 for
    // the left card and 250 + 979 = 1229 for the right one.
    for (const Case c : {Case{true, "Left", "Right", kLeftFinish.x - 979.0f},
                         Case{false, "Right", "Left", kRightFinish.x + 979.0f}}) {
        SCOPED_TRACE(c.attacker);
        // In the second round this also brings back the card dissolved in the first, since there
        // is no Clear between the rounds.
        ShowWholeBattle();
        // Drops the haptics of the entrance, so that the five counted at the end belong to the
        // attack.
        haptics::Haptics::Reset();
        int done = 0;
        auto onDone = [&done] { ++done; };
        c.left ? animation->ShowLeftAttack(onDone) : animation->ShowRightAttack(onDone);
        RunFrames(1);
        EXPECT_TRUE(Node(std::string(c.attacker) + "FxAttack")->activeSelf());
        EXPECT_TRUE(Node(std::string(c.target) + "ElectroCrash")->activeSelf());
        EXPECT_FALSE(Node("LeftItem/LookBtn")->activeSelf());
        EXPECT_FALSE(Node("VS")->activeSelf());
        EXPECT_TRUE(Dissolve(std::string(c.target) + "Item/Picture")->enabled());
        RunFor(1.2);
        // At about 1.2 s the target is more than half dissolved, and the attack has not finished
        // yet.
        EXPECT_GT(Dissolve(std::string(c.target) + "Item/Picture")->effectFactor(), 0.5f);
        EXPECT_FALSE(Node("LeftSmoke")->activeSelf());
        RunFor(1.0);
        EXPECT_EQ(done, 1);
        // The factor stays at 1 although the dissolve component is switched off at the end.
        EXPECT_FLOAT_EQ(Dissolve(std::string(c.target) + "Item/Frame")->effectFactor(), 1.0f);
        EXPECT_FALSE(Dissolve(std::string(c.target) + "Item/Picture")->enabled());
        EXPECT_NEAR(Item(c.attacker)->anchoredPosition().x, c.flightX, 0.01f);
        EXPECT_EQ(haptics::Haptics::Played().size(), 5u);
    }
}

TEST_F(BetScreenAnimationTest, ClearingDuringAnAttackLeavesNoDissolveAndNoEffectOn) {
    ShowWholeBattle();
    int done = 0;
    animation->ShowRightAttack([&done] { ++done; });
    RunFor(0.8);
    animation->Clear();
    // An attack is finished about 2.2 s after its start. This run reaches 2.8 s, so a callback
    // that survived Clear would have been counted.
    RunFor(2.0);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(animation->TwirlIsShown());
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const std::string s = side;
        EXPECT_FALSE(Dissolve(s + "Item/Picture")->enabled());
        EXPECT_FALSE(Dissolve(s + "Item/Frame")->enabled());
        // Clear also sets the factor back to 0; disabling the component alone would leave the card
        // partly dissolved for its next use.
        EXPECT_FLOAT_EQ(Dissolve(s + "Item/Picture")->effectFactor(), 0.0f);
        for (const char* fx :
             {"FxAttack", "ElectroCrash", "ElectroTrail", "ElectroSparks", "Smoke", "SmokeEnd"}) {
            EXPECT_FALSE(Node(s + fx)->activeSelf()) << fx;
        }
        EXPECT_FALSE(Node(s + "Item")->activeSelf());
        // The attack had hidden this button. activeSelf reads its own flag, so it can be true
        // although the card above it is inactive.
        EXPECT_TRUE(Node(s + "Item/LookBtn")->activeSelf());
    }
    EXPECT_FALSE(Node("Twirl")->activeSelf());
    EXPECT_FALSE(Node("VS")->activeSelf());

    // After a clear the next battle waits for the twirl again.
    animation->ShowBattle([this] { ++shown; });
    // One call stems from ShowWholeBattle. The second is still missing after 1.5 s and has come by
    // 2.1 s, the same delay as for a first battle.
    RunFor(1.5);
    EXPECT_EQ(shown, 1);
    RunFor(0.6);
    EXPECT_EQ(shown, 2);
}

// The page's own timelines name track and clip types the engine knows: each of their tracks
// drives its bound object instead of playing empty.
TEST_F(BetScreenAnimationTest, TheShippedTimelinesHaveTypesThatPlay) {
    for (const char* name : {"bet_twirl", "bet_vs"}) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(KESTRUNE_SOURCE_DATA_DIR) + "/bundles/game_ui/animations/" +
                           name + ".timeline.json");
        // Stops here if the file cannot be opened, before an empty text reaches the parser.
        ASSERT_TRUE(file.good());
        std::ostringstream text;
        text << file.rdbuf();
        const auto asset = engine::TimelineAsset::FromJson(json::Value::parse(text.str()), name);
        // Without this check, and the one for clips below, a timeline with nothing in it would
        // pass because the loops would never run.
        ASSERT_FALSE(asset->tracks().empty());
        for (const auto& track : asset->tracks()) {
            EXPECT_TRUE(engine::TimelineTypeRegistry::HasTrack(track.type)) << track.name;
            ASSERT_FALSE(track.clips.empty()) << track.name;
            for (const auto& clip : track.clips)
                EXPECT_TRUE(engine::TimelineTypeRegistry::HasClip(clip.type)) << clip.name;
        }
    }
}

}  // namespace
}  // namespace uitest
