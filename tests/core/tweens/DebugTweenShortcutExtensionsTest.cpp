/*
 * Runs the labelled tween shortcuts on live scene objects and checks the property they move, the
 * label and target they carry, and the report they leave when their target is gone. The larger
 * tests are tables whose entries hold a lambda that builds an object and starts a tween; one loop
 * then advances time and checks every entry the same way. The fixture owns the objects and
 * materials it makes, while failures gather in reported() over a whole test. The jump tests at the
 * end sample the height frame by frame and count its peaks.
 */
#include "core/tweens/DebugTweenShortcutExtensions.h"

#include "LabelledTweenTest.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/PathTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::debugging::tweens {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Shortcuts = DebugTweenShortcutExtensions;

class DebugTweenShortcutExtensionsTest : public LabelledTweenTest {
protected:
    // A fresh scene object per case, kept for the test's length.
    GameObject& MakeObject(const char* name) {
        objects_.push_back(GameObject::Create(name));
        // The vector holds shared pointers, so when it grows the pointers move but the objects
        // don't, and references handed out earlier stay valid.
        return *objects_.back();
    }
    engine::RectTransform& MakeRect(const char* name) {
        return *MakeObject(name).AddComponent<engine::RectTransform>();
    }
    // A material belongs to no game object, so it is kept in a list of its own.
    engine::Material& MakeMaterial() {
        materials_.push_back(engine::Object::Make<engine::Material>("UI/Default"));
        return *materials_.back();
    }

private:
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<engine::Material>> materials_;
};

TEST_F(DebugTweenShortcutExtensionsTest, DestroyedTargetFailsNamingTheShortcutAndTheLabel) {
    // The victim is what gets destroyed, which is not always what the tween animates: for a
    // component it is the owning game object, for a material the material itself.
    struct Built {
        std::shared_ptr<tween::Tween> tween;
        engine::Object* victim;
    };
    struct Case {
        const char* member;
        const char* label;
        // Takes the label from the table, so the text given to the shortcut and the text expected
        // in the report can't drift apart.
        std::function<Built(const std::string& label)> start;
    };
    const Case cases[] = {
        {"DOScale", "Window :: AnimateShow (1)",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Window");
             return {Shortcuts::DOScaleDbg(go.transform(), label, 1.05f, 1.0f), &go};
         }},
        {"DOFade", "",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Icon");
             auto* image = go.AddComponent<engine::Image>().get();
             // The image, canvas group and material overloads all report as "DOFade"; the label is
             // what tells them apart in a message.
             return {Shortcuts::DOFadeDbg(image, label, 0.0f, 1.0f), &go};
         }},
        {"DOFade", "Panel :: Hide",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Panel");
             auto* group = go.AddComponent<engine::CanvasGroup>().get();
             return {Shortcuts::DOFadeDbg(group, label, 0.0f, 1.0f), &go};
         }},
        {"DOFade", "Card :: Glow",
         [this](const std::string& label) -> Built {
             auto& material = MakeMaterial();
             // Here the tween's target is destroyed directly, with no game object in between.
             return {Shortcuts::DOFadeDbg(&material, label, 0.0f, 1.0f), &material};
         }},
        {"DOLocalMoveY", "Hand :: Point (2)",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Hand");
             return {Shortcuts::DOLocalMoveYDbg(go.transform(), label, 5.0f, 1.0f), &go};
         }},
        {"DOAnchorPosX", "Screen :: SlideIn",
         [this](const std::string& label) -> Built {
             auto& rect = MakeRect("Screen");
             // Destroying the game object takes its RectTransform along, which is how the tween
             // loses its target.
             return {Shortcuts::DOAnchorPosXDbg(&rect, label, 300.0f, 1.0f), rect.gameObject()};
         }},
        {"DOOrthoSize", "Battle :: Zoom",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Camera");
             auto* camera = go.AddComponent<engine::Camera>().get();
             return {Shortcuts::DOOrthoSizeDbg(camera, label, 8.0f, 1.0f), &go};
         }},
        {"DOLocalRotate", "Chest :: Shake",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Chest");
             return {Shortcuts::DOLocalRotateDbg(go.transform(), label, {0, 0, 90}, 1.0f), &go};
         }},
        {"DOLocalPath", "Reward :: Fly",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Reward");
             return {Shortcuts::DOLocalPathDbg(go.transform(), label, {{1, 1, 0}, {2, 0, 0}}, 1.0f),
                     &go};
         }},
        {"DOPunchScale", "BaseBtn :: AnimationDown",
         [this](const std::string& label) -> Built {
             auto& go = MakeObject("Button");
             return {Shortcuts::DOPunchScaleDbg(go.transform(), label, {0.2f, 0.2f, 0}, 1.0f), &go};
         }},
        {"DOJumpAnchorPos", "Coin :: Jump",
         [this](const std::string& label) -> Built {
             auto& rect = MakeRect("Coin");
             return {Shortcuts::DOJumpAnchorPosDbg(&rect, label, {100, 0}, 50.0f, 2, 1.0f),
                     rect.gameObject()};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " / " + c.label);
        // Reports from earlier cases remain in the list, so success means exactly one more than
        // before.
        const std::size_t before = reported().size();
        const Built built = c.start(c.label);
        // The tweens last 1 s, so after three frames with a live target they are still running
        // when it goes.
        RunFrames(3);
        engine::Object::Destroy(built.victim);
        RunFrames(2);  // destroyed at the end of the first, noticed in the second
        ASSERT_EQ(reported().size(), before + 1);
        EXPECT_EQ(reported().back().label, c.label);
        // The message uses the shortcut's name without the "Dbg" ending, followed by the label.
        EXPECT_EQ(reported().back().message,
                  std::string(c.member) + " tween target fail! info: " + c.label);
        // The failure ends the tween, so it can't report the same lost target again on later
        // frames.
        EXPECT_FALSE(built.tween->IsActive());
    }
}

TEST_F(DebugTweenShortcutExtensionsTest, MissingTargetFailsAtTheFirstStep) {
    // Starting on null is allowed: a tween comes back and nothing is reported until it first
    // steps, so a caller sees no failure at the call itself.
    auto scale = Shortcuts::DOScaleDbg(nullptr, "Window :: AnimateShow (1)", 1.0f, 1.0f);
    RunFrames(1);
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].message, "DOScale tween target fail! info: Window :: AnimateShow (1)");
    EXPECT_FALSE(scale->IsActive());
}

TEST_F(DebugTweenShortcutExtensionsTest, ShortcutsMoveTheirPropertyAndNameTargetAndLabel) {
    struct Started {
        std::shared_ptr<tween::Tween> tween;
        // Compared with the tween's own target, which is the key for killing tweens by object.
        const engine::Object* target;
        // Checked halfway and at the end.
        std::function<void(bool atEnd)> check;
    };
    struct Case {
        const char* name;
        std::function<Started()> start;
    };
    const Case cases[] = {
        {"DOScaleXDbg moves x alone, unsnapped",
         [this]() -> Started {
             auto* t = MakeObject("A").transform();
             t->SetLocalScale({1, 2, 3});
             // The start scale differs on each axis, so a tween that wrote x into the others, or
             // reset them, would show.
             return {Shortcuts::DOScaleXDbg(t, "a", 2.5f, 1.0f), t, [t](bool atEnd) {
                         const Vector3 s = t->localScale();
                         EXPECT_EQ(s.y, 2.0f);
                         EXPECT_EQ(s.z, 3.0f);
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(s.x, 2.5f);
                         }
                         if (!atEnd) {
                             // A fractional x halfway shows that values aren't rounded on the way;
                             // the 2.5 at the end rules out rounding there too.
                             EXPECT_NE(s.x, std::round(s.x));
                         }
                     }};
         }},
        {"DOLocalMoveDbg snaps when asked",
         [this]() -> Started {
             auto* t = MakeObject("B").transform();
             // The last argument asks for snapping, so x and y must be whole numbers halfway as
             // well as at the end.
             return {Shortcuts::DOLocalMoveDbg(t, "b", {10, 21, 33}, 1.0f, true), t,
                     [t](bool atEnd) {
                         const Vector3 p = t->localPosition();
                         EXPECT_EQ(p.x, std::round(p.x));
                         EXPECT_EQ(p.y, std::round(p.y));
                         if (atEnd) {
                             EXPECT_EQ(p, Vector3(10, 21, 33));
                         }
                     }};
         }},
        {"DOMoveZDbg moves the world position",
         [this]() -> Started {
             auto* parent = MakeObject("Parent").transform();
             // The parent's offset separates the two spaces: reaching world z 5 takes a local z of
             // -95, while a tween of the local z would end at world 105.
             parent->SetPosition({0, 0, 100});
             auto* t = MakeObject("C").transform();
             t->SetParent(parent, false);
             return {Shortcuts::DOMoveZDbg(t, "c", 5.0f, 1.0f), t, [t](bool atEnd) {
                         if (atEnd) {
                             EXPECT_TRUE(Vector3::Approximately(t->position(), {0, 0, 5}));
                         }
                     }};
         }},
        {"DOFadeDbg keeps a graphic's colour",
         [this]() -> Started {
             auto* image = MakeObject("D").AddComponent<engine::Image>().get();
             image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
             return {Shortcuts::DOFadeDbg(image, "d", 0.0f, 1.0f), image, [image](bool atEnd) {
                         const Color c = image->color();
                         // The alpha is replaced by 1 before comparing, so the check covers red,
                         // green and blue alone while the fade is under way.
                         EXPECT_TRUE(Color::Approximately({c.r, c.g, c.b, 1}, {0.2f, 0.4f, 0.6f}));
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(c.a, 0.0f);
                         }
                     }};
         }},
        {"DOFadeDbg on a sprite renderer",
         [this]() -> Started {
             auto* sprite = MakeObject("E").AddComponent<engine::SpriteRenderer>().get();
             return {Shortcuts::DOFadeDbg(sprite, "e", 0.25f, 1.0f), sprite, [sprite](bool atEnd) {
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
                         }
                     }};
         }},
        {"DOFadeDbg on a material's main colour",
         [this]() -> Started {
             auto* material = &MakeMaterial();
             material->SetColor(Color{1, 0, 0, 1});
             return {Shortcuts::DOFadeDbg(material, "f", 0.5f, 1.0f), material,
                     [material](bool atEnd) {
                         // The fade shares a colour with the red channel, which has to stay at 1
                         // throughout.
                         EXPECT_FLOAT_EQ(material->color().r, 1.0f);
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(material->color().a, 0.5f);
                         }
                     }};
         }},
        {"DOAnchorPosYDbg leaves x",
         [this]() -> Started {
             auto* rect = &MakeRect("G");
             // A starting x other than zero shows that the y tween keeps it instead of resetting
             // it.
             rect->SetAnchoredPosition({7, 0});
             return {Shortcuts::DOAnchorPosYDbg(rect, "g", -40.0f, 1.0f), rect, [rect](bool atEnd) {
                         EXPECT_EQ(rect->anchoredPosition().x, 7.0f);
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -40.0f);
                         }
                     }};
         }},
        {"DOSizeDeltaDbg",
         [this]() -> Started {
             auto* rect = &MakeRect("H");
             return {Shortcuts::DOSizeDeltaDbg(rect, "h", {120, 60}, 1.0f), rect,
                     [rect](bool atEnd) {
                         if (atEnd) {
                             EXPECT_TRUE(Vector2::Approximately(rect->sizeDelta(), {120, 60}));
                         }
                     }};
         }},
        {"DOOrthoSizeDbg",
         [this]() -> Started {
             auto* camera = MakeObject("I").AddComponent<engine::Camera>().get();
             return {Shortcuts::DOOrthoSizeDbg(camera, "i", 8.0f, 1.0f), camera,
                     [camera](bool atEnd) {
                         if (atEnd) {
                             EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
                         }
                     }};
         }},
        {"DORotateDbg turns the world rotation",
         [this]() -> Started {
             auto* t = MakeObject("J").transform();
             return {Shortcuts::DORotateDbg(t, "j", {0, 0, 90}, 1.0f), t, [t](bool atEnd) {
                         if (atEnd) {
                             // Compares whole rotations with a small tolerance rather than Euler
                             // angles, as the same rotation can be written with different angles.
                             EXPECT_TRUE(engine::Quaternion::Approximately(
                                 t->rotation(), engine::Quaternion::Euler(0, 0, 90), 1e-4f));
                         }
                     }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Started started = c.start();
        // The pointer passes through engine::Object before it becomes an untyped address, so this
        // compares the address of that base, whatever the concrete type of the target.
        EXPECT_EQ(started.tween->target(), static_cast<const void*>(started.target));
        RunFor(0.5);
        started.check(false);
        // The total is now about 1.1 s, past the 1 s duration, so the tween has set its end value
        // and is over.
        RunFor(0.6);
        started.check(true);
        EXPECT_FALSE(started.tween->IsActive());
    }
    // A target that stays alive must leave no report, across all the cases.
    EXPECT_TRUE(reported().empty());
}

TEST_F(DebugTweenShortcutExtensionsTest, TweensCarryTheLabelAndDieWithTheirTarget) {
    auto* t = MakeObject("Window").transform();
    auto scale = Shortcuts::DOScaleDbg(t, "Window :: AnimateShow (1)", {2, 2, 2}, 1.0f);
    EXPECT_EQ(scale->debugLabel(), "Window :: AnimateShow (1)");
    // Killing by target finds the labelled tween and returns how many were killed, here the single
    // one started above.
    EXPECT_EQ(tween::Tweens::Kill(t), 1);
    EXPECT_FALSE(scale->IsActive());
}

TEST_F(DebugTweenShortcutExtensionsTest, PunchScaleWithoutDurationAnimatesNothing) {
    // Zero and negative durations give null instead of a tween, so callers have to check the
    // result before chaining settings onto it.
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        auto* t = MakeObject("Button").transform();
        EXPECT_EQ(Shortcuts::DOPunchScaleDbg(t, "BaseBtn :: AnimationDown", {1, 1, 1}, duration),
                  nullptr);
        RunFrames(3);
        // The scale must be exactly one: no punch is applied, not even for a single frame.
        EXPECT_EQ(t->localScale(), Vector3::one());
    }
    EXPECT_TRUE(reported().empty());
}

TEST_F(DebugTweenShortcutExtensionsTest, PunchScaleShakesAndComesBack) {
    auto* t = MakeObject("Button").transform();
    auto punch = Shortcuts::DOPunchScaleDbg(t, "BaseBtn :: AnimationDown", {0.5f, 0.5f, 0}, 0.5f);
    ASSERT_NE(punch, nullptr);
    // 0.1 s into a punch of 0.5 s the scale has left its start; the next run ends at about 0.6 s,
    // after the punch is over.
    RunFor(0.1);
    EXPECT_NE(t->localScale(), Vector3::one());
    RunFor(0.5);
    // A punch has no end value of its own: it swings around the starting scale and returns to it,
    // here within a small tolerance.
    EXPECT_TRUE(Vector3::Approximately(t->localScale(), Vector3::one()));
}

TEST_F(DebugTweenShortcutExtensionsTest, PathResolutionIsAtLeastOne) {
    struct Case {
        int resolution;
        int built;
    };
    // Values below 1 are raised to 1, so 0 and -3 both give 1, while 1 and 7 pass through
    // unchanged.
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{7, 7}}) {
        SCOPED_TRACE(c.resolution);
        auto* t = MakeObject("Hand").transform();
        auto path = Shortcuts::DOPathDbg(t, "Hand :: Move", {{1, 2, 0}, {3, 0, 0}}, 1.0f,
                                         tween::PathType::CatmullRom, tween::PathMode::Full3D,
                                         c.resolution);
        // The shortcut returns a general tweener; resolution and path type can be read only from
        // the PathTween behind it.
        auto* built = dynamic_cast<tween::PathTween*>(path.get());
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->resolution(), c.built);
        EXPECT_EQ(built->pathType(), tween::PathType::CatmullRom);
    }
}

TEST_F(DebugTweenShortcutExtensionsTest, PathTweensCarryTheirPathMode) {
    auto* t = MakeObject("Hand").transform();
    TweenPath prepared;
    // The prepared form carries its waypoints in an object, while the points form takes them as an
    // argument along with a path type.
    prepared.waypoints = {{1, 2, 0}, {3, 0, 0}};
    using Make = std::function<std::shared_ptr<tween::Tweener<Vector3>>(tween::PathMode)>;
    // The lambdas capture the transform and the prepared path by reference, so both have to
    // outlive this table.
    const std::vector<std::pair<const char*, Make>> shortcuts = {
        {"DOPathDbg points",
         [&](tween::PathMode mode) {
             return Shortcuts::DOPathDbg(t, "Hand :: Move", {{1, 2, 0}}, 1.0f,
                                         tween::PathType::Linear, mode);
         }},
        {"DOLocalPathDbg points",
         [&](tween::PathMode mode) {
             return Shortcuts::DOLocalPathDbg(t, "Hand :: Move", {{1, 2, 0}}, 1.0f,
                                              tween::PathType::Linear, mode);
         }},
        {"DOPathDbg prepared",
         [&](tween::PathMode mode) {
             return Shortcuts::DOPathDbg(t, "Hand :: Move", prepared, 1.0f, mode);
         }},
        {"DOLocalPathDbg prepared",
         [&](tween::PathMode mode) {
             return Shortcuts::DOLocalPathDbg(t, "Hand :: Move", prepared, 1.0f, mode);
         }},
    };
    for (const auto& [name, make] : shortcuts) {
        // None of these modes is the default Full3D, so a shortcut that dropped its mode argument
        // would fail here.
        for (const tween::PathMode mode : {tween::PathMode::Ignore, tween::PathMode::TopDown2D,
                                           tween::PathMode::Sidescroller2D}) {
            auto* built = dynamic_cast<tween::PathTween*>(make(mode).get());
            ASSERT_NE(built, nullptr) << name;
            EXPECT_EQ(built->pathMode(), mode) << name;
        }
    }
    // Called without a mode, to check the default on its own.
    auto* byDefault = dynamic_cast<tween::PathTween*>(
        Shortcuts::DOLocalPathDbg(t, "Hand :: Move", prepared, 1.0f).get());
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->pathMode(), tween::PathMode::Full3D);
}

TEST_F(DebugTweenShortcutExtensionsTest, PathsEndAtTheLastPointInTheirSpace) {
    auto* parent = MakeObject("Parent").transform();
    // With the parent at x 100, world and local coordinates differ, so a path that ran in the
    // wrong space would end 100 away.
    parent->SetPosition({100, 0, 0});
    auto* world = MakeObject("World").transform();
    auto* local = MakeObject("Local").transform();
    world->SetParent(parent, false);
    local->SetParent(parent, false);
    Shortcuts::DOPathDbg(world, "w", {{1, 2, 0}, {3, 0, 0}}, 1.0f);
    TweenPath prepared;
    prepared.waypoints = {{1, 2, 0}, {3, 0, 0}};
    Shortcuts::DOLocalPathDbg(local, "l", prepared, 1.0f);
    RunFor(1.1);
    // The world path ends at world x 3, which is local -97. The local path ends at local x 3,
    // which is world 103.
    EXPECT_TRUE(Vector3::Approximately(world->position(), {3, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(local->localPosition(), {3, 0, 0}));
}

// Adds a recorder for one jump and a counter for its hops, as the number of hops can be told only
// from the heights passed on the way.
class JumpTest : public DebugTweenShortcutExtensionsTest {
protected:
    // The anchored y at every frame until the jump is over, and where it ended.
    std::vector<float> Jump(Vector2 from, Vector2 to, int numJumps, Vector2& end) {
        auto& rect = MakeRect("Coin");
        rect.SetAnchoredPosition(from);
        // Hops are 100 high and the whole jump takes 1.2 s, however many hops it has.
        auto jump =
            Shortcuts::DOJumpAnchorPosDbg(&rect, "Coin :: Jump", to, 100.0f, numJumps, 1.2f);
        std::vector<float> ys;
        // The loop ends when the tween does; the limit of 200 frames keeps a jump that never
        // finishes from hanging the test.
        for (int frame = 0; frame < 200 && jump->IsActive(); ++frame) {
            RunFrames(1);
            ys.push_back(rect.anchoredPosition().y);
        }
        // Read after the loop, so it is where the jump came to rest, or where it stood if the
        // frame limit was reached.
        end = rect.anchoredPosition();
        return ys;
    }

    static int Peaks(const std::vector<float>& ys) {
        int peaks = 0;
        // The first and last samples lack a neighbour on one side and are left out. Writing i + 1
        // < size() also keeps an empty list from wrapping below zero, as size() - 1 would.
        for (std::size_t i = 1; i + 1 < ys.size(); ++i) {
            // Strict on the rising side and loose on the falling side, so a flat top counts once:
            // in 1, 3, 3, 1 the first 3 passes, while the second fails because it isn't above the
            // one before it.
            if (ys[i] > ys[i - 1] && ys[i] >= ys[i + 1]) ++peaks;
        }
        return peaks;
    }
};

TEST_F(JumpTest, MakesAtLeastOneHopAndLandsOnTheEnd) {
    struct Case {
        int numJumps;
        int hops;
    };
    // Hop counts below 1 are raised to 1, so 0 and -2 still make one hop, and 3 makes three.
    for (const Case c : {Case{0, 1}, Case{-2, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.numJumps);
        Vector2 end;
        // Start and end share the height 20, so the peaks come from the hops alone.
        const auto ys = Jump({10, 20}, {110, 20}, c.numJumps, end);
        EXPECT_EQ(Peaks(ys), c.hops);
        EXPECT_TRUE(Vector2::Approximately(end, {110, 20}, 1e-3f));
    }
    EXPECT_TRUE(reported().empty());
}

TEST_F(JumpTest, DriftsToTheEndHeight) {
    Vector2 end;
    // The end lies 30 above the start. The climb has to be spread over the jump without hiding a
    // hop, so two peaks remain, and the jump must land at 50 rather than back at 20.
    const auto ys = Jump({10, 20}, {110, 50}, 2, end);
    EXPECT_EQ(Peaks(ys), 2);
    EXPECT_TRUE(Vector2::Approximately(end, {110, 50}, 1e-3f));
}

}  // namespace
}  // namespace vornhald::debugging::tweens
