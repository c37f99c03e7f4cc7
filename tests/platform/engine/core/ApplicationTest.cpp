/*
 * Tests the application's lifetime and its frame loop. One test ends an application and starts
 * another to see that objects, routines and loop hooks do not carry over. A parameterized test
 * makes one script throw from a chosen hook while a second script on the same object records what
 * it hears. The rest cover nested frames and log lines from other threads. RecordingScript writes
 * "name.hook" lines into a shared journal, which most checks read.
 */
#include "RecordingScript.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace {

using engine::Application;
using engine::GameObject;
using engine::ManualClock;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::Contains;
using testing::HasSubstr;

// The loop never ends, so the sentinel's destructor runs only when the suspended coroutine is
// destroyed. The counter thus shows whether the engine released the routine.
engine::Routine Forever(int* destroyed) {
    struct Sentinel {
        int* destroyed;
        ~Sentinel() { ++*destroyed; }
    } sentinel{destroyed};
    while (true) co_yield nullptr;
}

TEST(ApplicationLifetimeTest, OneRunsAtATimeAndEachStartsClean) {
    engine::Log::SetDefaultSinkEnabled(false);
    Journal journal;
    int hookRuns = 0;
    int routineFrames = 0;
    {
        Application app(std::make_shared<ManualClock>());
        EXPECT_EQ(Application::Current(), &app);
        // The second application is refused while the first is alive, and Current() must have been
        // set by then.
        EXPECT_THROW(Application(std::make_shared<ManualClock>()), std::logic_error);
        auto script = GameObject::Create("A")->AddComponent<RecordingScript>(journal, "A");
        auto keeper = GameObject::Create("Keeper");
        keeper->AddComponent<RecordingScript>(journal, "Keeper");
        // This exempts the object from scene changes, but not from the end of the application, as
        // the journal shows below.
        GameObject::DontDestroyOnLoad(keeper.get());
        script->StartRoutine(Forever(&routineFrames));
        // The counter lives outside the block, so a hook left behind in the second application
        // could still be noticed.
        engine::PlayerLoop::Add(engine::LoopPhase::Update, [&hookRuns] { ++hookRuns; });
        app.Frame(0.1f);
    }
    EXPECT_EQ(Application::Current(), nullptr);
    EXPECT_THAT(journal, Contains("A.OnDestroy"));
    EXPECT_THAT(journal, Contains("Keeper.OnDestroy"));
    EXPECT_EQ(routineFrames, 1);  // the frame of the routine was destroyed

    engine::Log::SetDefaultSinkEnabled(false);
    Application fresh(std::make_shared<ManualClock>());
    fresh.Frame(0.1f);
    // Still 1: the first application's frame ran the hook once, and the new one's frame did not.
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(engine::Time::frameCount(), 1);
    // The new application has one scene of its own and counts its frames from the start again.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::FindObjectOfType<RecordingScript>(true), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
}

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

struct ThrowCase {
    // Serves as the test's name and must match the spelling of the hook in the logged text.
    const char* name;
    Hook hook;
    int exceptions;  // over three frames, the last of which destroys the object
};

// GoogleTest finds this by argument lookup and prints the case by name in place of its raw bytes.
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class ThrowingHookTest : public testsupport::EngineTest,
                         public testing::WithParamInterface<ThrowCase> {
protected:
    Journal journal;
};

// A script throws from one hook; a second script on the same object still hears every hook,
// and each throw is logged as an engine exception naming the hook.
TEST_P(ThrowingHookTest, IsLoggedAndTheRestOfTheFrameRuns) {
    const ThrowCase& c = GetParam();
    auto object = GameObject::Create("Object");
    // The object stays inactive while scripts are added, so that Awake and OnEnable wait until the
    // throwing handler is in place.
    object->SetActive(false);
    auto thrower = object->AddComponent<RecordingScript>(journal, "Thrower");
    auto witness = object->AddComponent<RecordingScript>(journal, "Witness");
    const auto boom = [] { throw std::runtime_error("boom"); };
    switch (c.hook) {
        case Hook::Awake: thrower->onAwake = boom; break;
        case Hook::OnEnable: thrower->onEnable = boom; break;
        case Hook::Start: thrower->onStart = boom; break;
        case Hook::Update: thrower->onUpdate = boom; break;
        case Hook::LateUpdate: thrower->onLateUpdate = boom; break;
        case Hook::OnDisable: thrower->onDisable = boom; break;
        case Hook::OnDestroy: thrower->onDestroy = boom; break;
    }
    // Awake and OnEnable run here, outside any frame, so exceptions from them must be caught on
    // this path too.
    object->SetActive(true);
    RunFrames(2);
    // Destruction waits for the end of the coming frame. That frame still calls Update and
    // LateUpdate, which is why those hooks throw three times and the others once.
    engine::Object::Destroy(object);
    RunFrames(1);

    Journal heard;
    for (const auto& line : journal) {
        // "Witness." is 8 characters long, so "Witness.Awake" leaves "Awake".
        if (line.starts_with("Witness.")) heard.push_back(line.substr(8));
    }
    // The sequence is the same whichever hook throws: start-up once, three rounds of updates, then
    // the shutdown pair.
    EXPECT_THAT(heard, testing::ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                            "Update", "LateUpdate", "Update", "LateUpdate",
                                            "OnDisable", "OnDestroy"));
    // Stops on a wrong count; the cast avoids comparing signed with unsigned.
    ASSERT_EQ(static_cast<int>(logged().size()), c.exceptions);
    for (const auto& line : logged()) {
        EXPECT_EQ(line.type, engine::LogType::Exception);
        EXPECT_THAT(line.text, HasSubstr("boom"));
        EXPECT_EQ(line.stack, std::string("engine exception in ") + c.name + " of 'Object'");
    }
}

INSTANTIATE_TEST_SUITE_P(Application, ThrowingHookTest,
                         testing::Values(ThrowCase{"Awake", Hook::Awake, 1},
                                         ThrowCase{"OnEnable", Hook::OnEnable, 1},
                                         ThrowCase{"Start", Hook::Start, 1},
                                         ThrowCase{"Update", Hook::Update, 3},
                                         ThrowCase{"LateUpdate", Hook::LateUpdate, 3},
                                         ThrowCase{"OnDisable", Hook::OnDisable, 1},
                                         ThrowCase{"OnDestroy", Hook::OnDestroy, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class ApplicationTest : public testsupport::EngineTest {
protected:
    Journal journal;
};

TEST_F(ApplicationTest, AFrameCannotRunInsideAFrame) {
    auto script = GameObject::Create("A")->AddComponent<RecordingScript>(journal, "A");
    // The inner call throws out of the script's hook, and the outer frame logs it as it would any
    // other exception there.
    script->onUpdate = [this] { app().Frame(0.1f); };
    RunFrames(1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_THAT(logged()[0].text, HasSubstr("not re-entrant"));
    // The refused inner frame must not advance the counter.
    EXPECT_EQ(engine::Time::frameCount(), 1);
    RunFrames(1);  // the frame flag was released
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(ApplicationTest, LinesLoggedOnAnotherThreadArriveAtTheNextFrame) {
    // Joining first makes sure the line has been logged before the check below, so an empty list
    // means it is being held back and not merely late.
    std::thread([] { engine::Log::Info("from a worker"); }).join();
    EXPECT_TRUE(logged().empty());
    RunFrames(1);
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].text, "from a worker");
}

}  // namespace
