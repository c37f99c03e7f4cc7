#include "core/juggler/Juggler.h"
#include "core/processes/ProcessFactory.h"
#include "core/processes/SerialProcess.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::processes {
namespace {

using State = Process::State;

engine::Routine Steps(std::vector<std::string>* log, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back("step " + std::to_string(i));
        co_yield nullptr;
    }
    log->push_back("end");
}

class RoutineProcessTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hubObject = engine::GameObject::Create("Juggler");
        hubObject->AddComponent<Juggler>();
    }

    RoutineProcess::CreationMethod Creating(int frames) {
        return [this, frames] {
            log.push_back("created");
            return Steps(&log, frames);
        };
    }

    std::shared_ptr<engine::GameObject> hubObject;
    std::vector<std::string> log;
};

TEST_F(RoutineProcessTest, CompletesWhenTheRoutineHasFinishedNeverInsideExecute) {
    Juggler::Execute();
    struct Case {
        int frames;
        int framesToComplete;
    };
    for (const Case c : {Case{0, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.frames);
        log.clear();
        auto process = ProcessFactory::FromRoutine(Creating(c.frames));
        EXPECT_TRUE(log.empty()) << "created before Execute";
        int calls = 0;
        process->Execute([&] { ++calls; });
        EXPECT_EQ(process->CurrentState(), State::InProgress);
        RunFrames(c.framesToComplete - 1);
        EXPECT_EQ(calls, 0);
        RunFrames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(process->CurrentState(), State::Complete);
        EXPECT_EQ(log.back(), "end");
    }
}

TEST_F(RoutineProcessTest, KillStopsTheRoutine) {
    Juggler::Execute();
    auto process = ProcessFactory::FromRoutine(Creating(3));
    int calls = 0;
    process->Execute([&] { ++calls; });
    RunFrames(1);
    process->KillIfIncomplete();
    RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"created", "step 0", "step 1"}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(process->CurrentState(), State::Aborted);
}

TEST_F(RoutineProcessTest, ExecuteBeforeTheHubStartedFailsAndStaysInProgress) {
    auto process = ProcessFactory::FromRoutine(Creating(1));
    try {
        process->Execute();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Juggler is not started yet!");
    }
    EXPECT_EQ(process->CurrentState(), State::InProgress);
}

TEST_F(RoutineProcessTest, AfterTheHubIsDestroyedStartsNothingAndStaysInProgress) {
    Juggler::Execute();
    engine::Object::DestroyImmediate(hubObject);
    auto process = ProcessFactory::FromRoutine(Creating(0));
    process->Execute();
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(process->CurrentState(), State::InProgress);
}

TEST_F(RoutineProcessTest, CompositeRunsARoutineItemInTurn) {
    Juggler::Execute();
    auto serial = std::make_shared<SerialProcess>(false, "");
    serial->AddRoutine(Creating(1));
    serial->AddSyncAction([this] { log.push_back("after"); });
    serial->Execute();
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"created", "step 0", "end", "after"}));
    EXPECT_EQ(serial->CurrentState(), State::Complete);
}

}  // namespace
}  // namespace vornhald::processes
