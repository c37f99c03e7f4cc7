/*
 * Pins down the order of steps inside a frame and what happens when update hooks are changed while
 * a pass runs. Hooks, script callbacks and a routine write into one journal, so their interleaving
 * can be compared as a single list. Hooks are registered through static PlayerLoop calls and refer
 * to the fixture's journal without owning it, so none may run once the test is over.
 */
#include "RecordingScript.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::LoopPhase;
using engine::PlayerLoop;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Leaves one line per resumption: the first in the frame that starts it, the second after the next
// frame's Update, the last ahead of that frame's EndOfFrame hooks. The coroutine copies the
// pointer, not the journal, so the journal must outlive the routine.
engine::Routine Stepper(Journal* journal) {
    journal->push_back("routine.first step");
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
        // The init capture copies the label pointer into the hook, which runs after the loop's
        // bindings are gone.
        PlayerLoop::Add(phase, [this, label = label] { journal.push_back(label); });
    }
    auto object = GameObject::Create("S");
    auto script = object->AddComponent<RecordingScript>(journal, "S");
    script->onStart = [&] { script->StartRoutine(Stepper(&journal)); };
    script->onUpdate = [&] {
        // Frame 2 is the second RunFrames below. The destroy waits for the frame's end, so the
        // routine still gets its last step before S.OnDisable.
        if (engine::Time::frameCount() == 2) engine::Object::Destroy(object);
    };
    journal.clear();

    RunFrames(1);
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

TEST_F(FrameOrderTest, HooksChangedDuringAPassFollowThePassRules) {
    struct Case {
        const char* name;
        // Registers hooks of the Update phase; they write into the journal.
        std::function<void(Journal&)> arrange;
        Journal firstFrame;
        Journal secondFrame;
    };
    // Writes the label first and then runs the extra action, so a hook shows up in the journal
    // even if its action throws.
    const auto hook = [](Journal& j, const char* label, std::function<void()> also = {}) {
        return PlayerLoop::Add(LoopPhase::Update, [&j, label, also = std::move(also)] {
            j.push_back(label);
            if (also) also();
        });
    };
    const std::vector<Case> cases = {
        {"a hook removes a later one",
         [hook](Journal& j) {
             // A is registered before B has a handle, so the two share a slot that is filled once
             // B exists.
             auto later = std::make_shared<PlayerLoop::Handle>();
             hook(j, "A", [later] { PlayerLoop::Remove(*later); });
             *later = hook(j, "B");
             hook(j, "C");
         },
         {"A", "C"},
         {"A", "C"}},
        {"a hook removes itself: it finishes this run",
         [hook](Journal& j) {
             auto self = std::make_shared<PlayerLoop::Handle>();
             *self = hook(j, "A", [self, &j] {
                 PlayerLoop::Remove(*self);
                 // Uses a capture after the removal, so the running closure must stay alive until
                 // it returns.
                 j.push_back("A still running");
             });
             hook(j, "B");
         },
         {"A", "A still running", "B"},
         {"B"}},
        {"a hook added during a pass runs from the next one",
         [hook](Journal& j) {
             auto added = std::make_shared<bool>(false);
             hook(j, "A", [hook, added, &j] {
                 // True from the second run on; without the flag A would add another D in each
                 // frame.
                 if (std::exchange(*added, true)) return;
                 hook(j, "D");
             });
             hook(j, "B");
         },
         {"A", "B"},
         {"A", "B", "D"}},
        {"a throwing hook is logged and the pass goes on",
         [hook](Journal& j) {
             // A is expected in both frames: throwing does not unregister the hook.
             hook(j, "A", [] { throw std::runtime_error("hook failed"); });
             hook(j, "B");
         },
         {"A", "B"},
         {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hooks stay registered from case to case; leftovers would add their labels to the lists
        // of the next one.
        PlayerLoop::Clear();
        c.arrange(journal);
        journal.clear();
        RunFrames(1);
        EXPECT_THAT(journal, ElementsAreArray(c.firstFrame));
        journal.clear();
        RunFrames(1);
        EXPECT_THAT(journal, ElementsAreArray(c.secondFrame));
    }
    PlayerLoop::Clear();
}

}  // namespace
