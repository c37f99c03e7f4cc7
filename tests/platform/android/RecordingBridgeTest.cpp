/*
 * Pins down how RecordingBridge behaves as the Java side of the desktop build: calls made through
 * JavaClass and JavaObject go to the installed Bridge, which records them and replies from answers
 * scripted by class and member name. Runnables passed to runOnUiThread are queued on the bridge
 * and wait for RunUiThread or for an engine frame. The installed bridge is shared global state, so
 * the fixtures install their own before a test and clear it afterwards. The last test covers what
 * Bridge::Current gives when nothing is installed.
 */
#include "platform/android/RecordingBridge.h"

#include "platform/android/EnginePlayer.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using android::Bridge;
using android::JavaCall;
using android::JavaClass;
using android::JavaException;
using android::JavaObject;
using android::JavaRunnable;
using android::JavaType;
using android::JavaValue;
using android::RecordingBridge;

class RecordingBridgeTest : public testing::Test {
protected:
    void SetUp() override { Bridge::Install(bridge_); }
    // Without this the global slot would go on referring to a bridge that belongs to a finished
    // test.
    void TearDown() override { Bridge::Install(nullptr); }

    RecordingBridge& bridge() { return *bridge_; }

    std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
};

// Turns a JavaException into its message so that tests can match on the Java error name. A call
// that does not throw gives "no failure", which makes the matcher fail with readable text;
// exceptions of other types pass through and fail the test.
template <class F>
std::string FailureOf(F&& call) {
    try {
        call();
    } catch (const JavaException& error) {
        return error.what();
    }
    return "no failure";
}

TEST_F(RecordingBridgeTest, KeepsEveryCallWithItsKindArgumentsAndReturnType) {
    JavaClass plugin("com.example.Plugin");
    // A function as the answer sees the recorded call, so it can build its reply from the
    // arguments: "x" and 3 give "x3".
    bridge().Answer("com.example.Plugin", "Echo", [](const JavaCall& call) {
        return JavaValue(call.args[0].As<std::string>() + std::to_string(call.args[1].As<int>()));
    });
    EXPECT_EQ(plugin.CallStatic<std::string>("Echo", "x", 3), "x3");

    // Asserted, not merely expected, because the code below indexes the first call.
    ASSERT_EQ(bridge().Calls().size(), 1u);
    const JavaCall& call = bridge().Calls()[0];
    EXPECT_EQ(call.kind, JavaCall::Kind::CallStatic);
    EXPECT_EQ(call.className, "com.example.Plugin");
    EXPECT_EQ(call.member, "Echo");
    // A static call has a class name but no object to act on.
    EXPECT_TRUE(call.target.IsNull());
    EXPECT_EQ(call.returns, JavaType::String);
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[1].Type(), JavaType::Int);
}

TEST_F(RecordingBridgeTest, AnswersEveryTypedReturn) {
    const std::string cls = "com.example.Typed";
    // Created directly on the bridge so that its reference can be compared with the one that comes
    // back through the call.
    auto other = bridge().NewObject("com.example.Other");
    bridge().Answer(cls, "s", JavaValue("text"));
    bridge().Answer(cls, "i", JavaValue(std::int32_t{-7}));
    // This value needs more than 32 bits, so a read that went through an int would not give it
    // back.
    bridge().Answer(cls, "l", JavaValue(std::int64_t{1} << 40));
    bridge().Answer(cls, "b", JavaValue(true));
    bridge().Answer(cls, "f", JavaValue(0.25f));
    bridge().Answer(cls, "o", JavaValue(other));
    JavaClass typed(cls);
    EXPECT_EQ(typed.CallStatic<std::string>("s"), "text");
    EXPECT_EQ(typed.CallStatic<std::int32_t>("i"), -7);
    EXPECT_EQ(typed.CallStatic<std::int64_t>("l"), std::int64_t{1} << 40);
    EXPECT_TRUE(typed.CallStatic<bool>("b"));
    EXPECT_FLOAT_EQ(typed.CallStatic<float>("f"), 0.25f);
    JavaObject object = typed.CallStatic<JavaObject>("o");
    EXPECT_EQ(object.Ref(), other);
    EXPECT_EQ(object.ClassName(), "com.example.Other");
}

TEST_F(RecordingBridgeTest, AnAnswerOfAnotherTypeFailsAsAWrongSignatureWould) {
    bridge().Answer("c.C", "number", JavaValue(std::int32_t{1}));
    bridge().Answer("c.C", "nothing", JavaValue());
    JavaClass c("c.C");
    // The template argument has to match the answer's type exactly: an Int answer is not widened
    // to a 64-bit integer.
    EXPECT_THAT(FailureOf([&] { c.CallStatic<std::int64_t>("number"); }),
                testing::HasSubstr("ClassCastException"));
    // A number has no way to express null, so this read fails, unlike the string and object reads
    // below.
    EXPECT_THAT(FailureOf([&] { c.CallStatic<std::int32_t>("nothing"); }),
                testing::HasSubstr("NullPointerException"));
    // A Java null reads as an empty string or a null object.
    EXPECT_EQ(c.CallStatic<std::string>("nothing"), "");
    EXPECT_TRUE(c.CallStatic<JavaObject>("nothing").IsNull());
}

TEST_F(RecordingBridgeTest, UnscriptedVoidCallsAreInertButOthersFail) {
    JavaClass plugin("com.example.Unknown");
    // No answer is scripted, yet the call returns quietly because nobody waits for a value; it is
    // still recorded.
    plugin.CallStatic("Initialize");
    EXPECT_EQ(bridge().CallsTo("com.example.Unknown", "Initialize").size(), 1u);
    // A typed call needs a value that nobody supplied. The message names class and member, and a
    // missing field is told apart from a missing method.
    EXPECT_THAT(FailureOf([&] { plugin.CallStatic<std::string>("Name"); }),
                testing::HasSubstr("java.lang.NoSuchMethodError: com.example.Unknown.Name"));
    EXPECT_THAT(FailureOf([&] { plugin.GetStatic<int>("count"); }),
                testing::HasSubstr("java.lang.NoSuchFieldError: com.example.Unknown.count"));
}

TEST_F(RecordingBridgeTest, ScriptedFailuresReachTheCaller) {
    // The scripted text has to arrive unchanged as what() of the exception, with nothing put
    // before or after it.
    bridge().Fail("c.C", "Boom", "java.lang.IllegalStateException: boom");
    EXPECT_EQ(FailureOf([] { JavaClass("c.C").CallStatic("Boom"); }),
              "java.lang.IllegalStateException: boom");
}

TEST_F(RecordingBridgeTest, ObjectsHaveTheirOwnFieldsAndInstanceCalls) {
    JavaObject first = JavaObject::New("com.example.Fragment", "arg");
    JavaObject second = JavaObject::New("com.example.Fragment");
    // Equality goes by the object, not by its class.
    EXPECT_FALSE(first == second);
    // Construction is recorded like a call, under the member name "<init>" with the constructor
    // arguments.
    ASSERT_EQ(bridge().CallsTo("com.example.Fragment", "<init>").size(), 2u);
    EXPECT_EQ(bridge().CallsTo("com.example.Fragment", "<init>")[0].args[0].As<std::string>(),
              "arg");

    // Both objects share the class and the field name, so storing fields by class alone would let
    // the second write replace the first.
    first.Set("packageName", "a.b");
    second.Set("packageName", "c.d");
    EXPECT_EQ(first.Get<std::string>("packageName"), "a.b");
    EXPECT_EQ(second.Get<std::string>("packageName"), "c.d");

    JavaClass cls("com.example.Fragment");
    cls.SetStatic("shared", std::int32_t{5});
    EXPECT_EQ(cls.GetStatic<std::int32_t>("shared"), 5);

    // Answers are scripted per class, not per object; the handler tells objects apart by the
    // target of the call.
    bridge().Answer("com.example.Fragment", "Id", [](const JavaCall& call) {
        return JavaValue(static_cast<std::int64_t>(call.target.id));
    });
    EXPECT_EQ(second.Call<std::int64_t>("Id"), static_cast<std::int64_t>(second.Ref().id));
}

TEST_F(RecordingBridgeTest, ANullObjectFailsWithoutReachingTheJavaSide) {
    JavaObject none;
    EXPECT_THAT(FailureOf([&] { none.Call("run"); }), testing::HasSubstr("NullPointerException"));
    // The empty record shows that the null check comes before the bridge is asked. Even an
    // unscripted void call would have left an entry here.
    EXPECT_TRUE(bridge().Calls().empty());
}

TEST_F(RecordingBridgeTest, TheEnginePlayerHoldsTheCurrentActivity) {
    JavaClass player(android::EnginePlayer::CLASS_NAME);
    auto activity = player.GetStatic<JavaObject>(android::EnginePlayer::CURRENT_ACTIVITY_FIELD);
    EXPECT_EQ(activity.Ref(), bridge().CurrentActivity());
    EXPECT_EQ(activity.ClassName(), android::EnginePlayer::ACTIVITY_CLASS_NAME);
}

TEST_F(RecordingBridgeTest, UiThreadRunnablesRunLaterInOrder) {
    JavaObject activity(bridge().CurrentActivity());
    std::vector<std::string> ran;
    // The first runnable posts another one while it runs, which shows whether a run also picks up
    // work added during that same run.
    activity.Call(
        "runOnUiThread", JavaRunnable{[&] {
            ran.push_back("first");
            JavaObject(bridge().CurrentActivity()).Call("runOnUiThread", JavaRunnable{[&] {
                                                            ran.push_back("posted");
                                                        }});
        }});
    activity.Call("runOnUiThread", JavaRunnable{[&] { ran.push_back("second"); }});
    // Posting only queues the work; nothing runs inside the call itself.
    EXPECT_TRUE(ran.empty());

    // One run takes just the work that was queued when it began. "first" and "second" run,
    // "posted" stays for the following run, so work that posts itself again cannot keep a single
    // run going forever.
    bridge().RunUiThread();
    EXPECT_THAT(ran, testing::ElementsAre("first", "second"));
    EXPECT_TRUE(bridge().HasUiWork());
    bridge().RunUiThread();
    EXPECT_THAT(ran, testing::ElementsAre("first", "second", "posted"));
}

// The engine's frames run the UI thread's work at their start.
class UiThreadFrameTest : public testsupport::EngineTest {
protected:
    // The engine is set up before the bridge is installed, and TearDown undoes the two in reverse
    // order.
    void SetUp() override {
        EngineTest::SetUp();
        Bridge::Install(bridge_);
    }
    void TearDown() override {
        Bridge::Install(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<RecordingBridge> bridge_ = std::make_shared<RecordingBridge>();
};

TEST_F(UiThreadFrameTest, ThePostedWorkRunsInTheNextFrameOnce) {
    int ran = 0;
    JavaObject(bridge_->CurrentActivity()).Call("runOnUiThread", JavaRunnable{[&] { ++ran; }});
    EXPECT_EQ(ran, 0);
    // The first frame does the work and the second shows that it is not repeated, so the count
    // stays at 1.
    RunFrames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(bridge_->HasUiWork());
}

TEST_F(UiThreadFrameTest, WorkOfABridgeThatIsGoneIsDropped) {
    int ran = 0;
    JavaObject(bridge_->CurrentActivity()).Call("runOnUiThread", JavaRunnable{[&] { ++ran; }});
    // Both the global slot and the fixture's pointer are let go, so that the bridge can be
    // destroyed before the frame. The frame then has to cope with a different bridge being
    // current, and the queued work must not run. TearDown clears the slot once more, which changes
    // nothing.
    Bridge::Install(nullptr);
    bridge_.reset();
    RunFrames(1);
    EXPECT_EQ(ran, 0);
}

TEST_F(RecordingBridgeTest, ALaterAnswerReplacesADesktopOne) {
    // The bridge answers this field with the activity by default. Scripting the same class and
    // member again must win, here with a Java null that reads as a null object.
    bridge().Answer(android::EnginePlayer::CLASS_NAME,
                    android::EnginePlayer::CURRENT_ACTIVITY_FIELD, JavaValue());
    EXPECT_TRUE(JavaClass(android::EnginePlayer::CLASS_NAME)
                    .GetStatic<JavaObject>(android::EnginePlayer::CURRENT_ACTIVITY_FIELD)
                    .IsNull());
}

TEST(BridgeTest, WithoutAnInstalledBridgeTheDesktopOneAnswers) {
    Bridge::Install(nullptr);
    // The fallback is itself a RecordingBridge, so desktop code can make Java calls without
    // installing anything.
    EXPECT_NE(dynamic_cast<RecordingBridge*>(&Bridge::Current()), nullptr);
    // Both calls must return the same object; a new bridge per call would lose recorded calls and
    // queued work in between.
    EXPECT_EQ(&Bridge::Current(), &Bridge::Current());
}

}  // namespace
