/*
 * Checks that a failure inside a tween stays with that tween: it is reported with a label, the
 * tween is killed, and the others go on in the same frame. Failures come from a destroyed target
 * or from a callback or setter that throws, and most tests run a second, healthy tween beside them
 * to show that the frame continued. The reports are read from the list the fixture collects, or
 * from the engine log when the handler is replaced. The last test uses two engines in turn to
 * check that tweens run again after a restart.
 */
#include "TweenTestSupport.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/tween/TransformShortcuts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using tween::Sequence;
using tween::Tweens;
using tweentest::TweenTest;

class TweenErrorTest : public TweenTest {};

TEST_F(TweenErrorTest, DestroyedTargetReachesTheHandlerWithTheLabel) {
    auto window = engine::GameObject::Create("Window");
    auto scale = tween::DOScale(window->transform(), 1.05f, 0.5f)
                     ->SetDebugLabel("Window :: AnimateShow (1)");
    float other = 0.0f;
    Drive(other, 1.0f, 1.0f);
    RunFrames(3);
    engine::Object::Destroy(window);
    RunFrames(1);  // destroyed at the end of this frame
    // The object is destroyed only after this frame's tween update, so the tween still found its
    // target and nothing is reported yet. The next frame is the first to meet the missing target.
    EXPECT_TRUE(reported().empty());
    const float before = other;
    RunFrames(1);
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].label, "Window :: AnimateShow (1)");
    EXPECT_EQ(reported()[0].message, "DOScale: the tween's target was destroyed");
    EXPECT_FALSE(scale->IsActive());
    EXPECT_GT(other, before);  // the frame went on
    RunFrames(2);
    // The tween was killed at the first error, so later frames add no further reports.
    EXPECT_EQ(reported().size(), 1u);
}

TEST_F(TweenErrorTest, ThrowingCodeKillsTheTweenAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        // Builds the failing tween around `fail`; returns the tween to check.
        std::function<std::shared_ptr<tween::Tween>(float&, std::function<void()>)> build;
        // The label the report must carry; for nested tweens it shows whether the inner or the
        // outer one was chosen.
        const char* label;
    };
    const auto throwing = [] { throw std::runtime_error("boom"); };
    const Case cases[] = {
        {"update callback",
         [](float& v, std::function<void()> fail) {
             return Drive(v, 1.0f, 1.0f)->OnUpdate(fail)->SetDebugLabel("update");
         },
         "update"},
        {"complete callback",
         [](float& v, std::function<void()> fail) {
             // Short enough to complete within the two frames run below, so that the completion
             // callback gets its turn.
             return Drive(v, 1.0f, 0.01f)->OnComplete(fail)->SetDebugLabel("complete");
         },
         "complete"},
        {"setter",
         [](float&, std::function<void()> fail) {
             // The getter works and the setter alone throws, so the failure happens while a value
             // is being written.
             return Tweens::To<float>([] { return 0.0f; }, [fail](float) { fail(); }, 1.0f, 1.0f)
                 ->SetDebugLabel("setter");
         },
         "setter"},
        {"sequence callback",
         [](float&, std::function<void()> fail) {
             // The interval would keep the sequence active for another second, so finding it
             // inactive after two frames means that the error killed it and not its natural end.
             return Sequence::Create()->AppendCallback(fail)->AppendInterval(1.0f)->SetDebugLabel(
                 "sequence");
         },
         "sequence"},
        {"nested tween names itself",
         [](float& v, std::function<void()> fail) {
             // The sequence has no label here; the report must use the one on the nested tween.
             return Sequence::Create()->Append(
                 Drive(v, 1.0f, 1.0f)->OnUpdate(fail)->SetDebugLabel("inner"));
         },
         "inner"},
        {"unlabelled nested tween takes the sequence's label",
         [](float& v, std::function<void()> fail) {
             // The reverse case: the nested tween has no label, so the sequence's label is used.
             return Sequence::Create()
                 ->Append(Drive(v, 1.0f, 1.0f)->OnUpdate(fail))
                 ->SetDebugLabel("outer");
         },
         "outer"},
        {"delayed call",
         [](float&, std::function<void()> fail) {
             return Tweens::DelayedCall(0.01f, fail)->SetDebugLabel("Panel :: Hide");
         },
         "Panel :: Hide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float failing = 0.0f;
        float bystander = 0.0f;
        auto broken = c.build(failing, throwing);
        auto fine = Drive(bystander, 1.0f, 1.0f);
        // The list of reports grows from case to case, so each case compares against its size at
        // the start.
        const std::size_t before = reported().size();
        RunFrames(2);
        // Two frames but exactly one new report: the failing tween does not run again in the
        // second frame.
        ASSERT_EQ(reported().size(), before + 1);
        EXPECT_EQ(reported().back().label, c.label);
        EXPECT_EQ(reported().back().message, "boom");
        EXPECT_FALSE(broken->IsActive());
        EXPECT_GT(bystander, 0.0f);
        // This tween lasts a second and writes to a float that ends with this round of the loop,
        // so it has to be stopped here.
        fine->Kill();
    }
}

TEST_F(TweenErrorTest, DefaultHandlerLogsAnEngineExceptionNamingTheLabel) {
    // A null handler selects the default one, which writes to the engine log instead of the
    // fixture's list.
    Tweens::SetErrorHandler(nullptr);
    Tweens::DelayedCall(0.0f, [] {
        throw std::runtime_error("boom");
    })->SetDebugLabel("Shop :: Load");
    RunFrames(1);
    bool found = false;
    for (const auto& line : logged()) {
        // The label is expected in the stack field of the log line and the exception's message in
        // its text.
        if (line.type == engine::LogType::Exception && line.stack == "Shop :: Load" &&
            line.text.find("boom") != std::string::npos) {
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(TweenErrorTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    // This handler fails while it deals with the first error, so two exceptions occur in one
    // update. The second must end up in the log and must not escape from RunFrames.
    Tweens::SetErrorHandler(
        [](const std::string&, std::exception_ptr) { throw std::runtime_error("handler failed"); });
    float value = 0.0f;
    Tweens::DelayedCall(0.0f, [] { throw std::runtime_error("boom"); });
    Drive(value, 1.0f, 1.0f);
    RunFrames(2);
    // The healthy tween moved although both the delayed call and the handler threw.
    EXPECT_GT(value, 0.0f);
    bool found = false;
    for (const auto& line : logged()) {
        if (line.text.find("handler failed") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);
}

// Each Application clears the player loop; tweens of the next one must still run.
TEST(TweenEngineRestartTest, TweensRunAgainUnderANewApplication) {
    // This setting is not tied to either Application below, so it is switched back on at the end
    // of the test.
    engine::Log::SetDefaultSinkEnabled(false);
    float first = 0.0f;
    float second = 0.0f;
    // The tween keeps a reference to the float, which is why both floats are declared outside the
    // blocks that hold the engines.
    const auto drive = [](float& value) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                                 1.0f);
    };
    {
        engine::Application app(std::make_shared<engine::ManualClock>());
        drive(first);
        app.Frame(0.1f);
    }
    // Read after the first engine has ended, as the value its tween must keep from now on.
    const float left = first;
    {
        // The first Application left its block before this one is created, so the two do not
        // overlap.
        engine::Application app(std::make_shared<engine::ManualClock>());
        drive(second);
        app.Frame(0.1f);
        app.Frame(0.1f);
    }
    engine::Log::SetDefaultSinkEnabled(true);
    EXPECT_GT(second, 0.0f);
    EXPECT_EQ(first, left);  // the old engine's tween was dropped
}

}  // namespace
