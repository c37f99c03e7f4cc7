/*
 * Fixes the order of steps within one engine frame by letting loop callbacks, a script and a
 * routine write to the same journal. The first frame covers start-up; the second covers resumed
 * routines and the destruction of the object.
 */
#include "RecordingScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;
using engine::LoopPhase;
using engine::PlayerLoop;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;

engine::Routine Stepper(Journal* journal) {
    journal->push_back("routine.first step");
    // Yielding nullptr waits for the next frame, where the routine resumes after the script's
    // Update and before the loop's Update callbacks.
    co_yield nullptr;
    journal->push_back("routine.next frame");
    co_yield engine::WaitForEndOfFrame();
    journal->push_back("routine.end of frame");
}

class FrameOrderTest : public testsupport::EngineTest {
protected:
    Journal journal;
};

TEST_F(FrameOrderTest, AFrameRunsItsStepsInTheDocumentedOrder) {
    const std::pair<LoopPhase, const char*> phases[] = {
        {LoopPhase::PreUpdate, "loop.PreUpdate"},   {LoopPhase::Update, "loop.Update"},
        {LoopPhase::Tweens, "loop.Tweens"},         {LoopPhase::Layout, "loop.Layout"},
        {LoopPhase::EndOfFrame, "loop.EndOfFrame"},
    };
    for (const auto& [phase, label] : phases) {
        // Copies the label pointer into the callback, which runs long after this loop variable is
        // gone.
        PlayerLoop::Add(phase, [this, label = label] { journal.push_back(label); });
    }
    auto object = GameObject::Create("S");
    auto script = object->AddComponent<RecordingScript>(journal, "S");
    script->onStart = [&] { script->StartRoutine(Stepper(&journal)); };
    script->onUpdate = [&] {
        // Destroys the object in the middle of its second Update. LateUpdate and the routine's
        // last step still run, and OnDisable and OnDestroy come after the end-of-frame callbacks.
        if (engine::Time::frameCount() == 2) engine::Object::Destroy(object);
    };
    // Drops whatever was recorded while the object was being created.
    journal.clear();

    RunFrames(1);
    // The routine's first step falls between Start and Update because StartRoutine runs it at
    // once, up to its first yield.
    EXPECT_THAT(journal, ElementsAre("loop.PreUpdate", "S.Start", "routine.first step", "S.Update",
                                     "loop.Update", "loop.Tweens", "S.LateUpdate", "loop.Layout",
                                     "loop.EndOfFrame"));
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("loop.PreUpdate", "S.Update", "routine.next frame", "loop.Update",
                            "loop.Tweens", "S.LateUpdate", "loop.Layout", "routine.end of frame",
                            "loop.EndOfFrame", "S.OnDisable", "S.OnDestroy"));
}

}  // namespace
