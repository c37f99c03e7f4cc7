/*
 * Follows objects and scripts through destruction: when it takes effect, in which order callbacks
 * fire and what a holder of the memory still sees. Scripts write their callbacks into the
 * fixture's journal, which several tests clear after setup so that it shows just the part under
 * test. Object::Destroy only files a request that is carried out at the end of a frame, so its
 * effect shows after RunFrames, while DestroyImmediate finishes within the call. Being alive is
 * separate from being allocated: a Ref turns empty on destruction even while a shared_ptr keeps
 * the memory.
 */
#include "RecordingScript.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;
using testing::IsEmpty;

class DestroyTest : public testsupport::EngineTest {
protected:
    // Only what destruction calls.
    Journal Teardown() const {
        // Keeps the journal's order and drops lines with other endings, so A.OnDestroy stays and
        // A.Update goes; a test can then run whole frames without listing their updates.
        Journal lines;
        for (const auto& line : journal) {
            if (line.ends_with(".OnDisable") || line.ends_with(".OnDestroy")) lines.push_back(line);
        }
        return lines;
    }

    Journal journal;
};

TEST_F(DestroyTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto killer = GameObject::Create("Killer")->AddComponent<RecordingScript>(journal, "Killer");
    auto victim = GameObject::Create("Victim");
    auto victimScript = victim->AddComponent<RecordingScript>(journal, "Victim");
    Ref<GameObject> ref = victim.get();
    // Gets Start out of the way, so the frame recorded below holds only per-frame and teardown
    // callbacks.
    RunFrames(1);
    killer->onUpdate = [&] {
        // The request leaves the victim alive: it still gets its Update and LateUpdate in this
        // frame.
        Object::Destroy(ref);
        journal.push_back(ref ? "alive after Destroy" : "gone after Destroy");
    };
    // EndOfFrame hooks run ahead of the pending destroys, so this one still sees a live object.
    engine::PlayerLoop::Add(engine::LoopPhase::EndOfFrame, [&] {
        journal.push_back(ref ? "alive at EndOfFrame" : "gone at EndOfFrame");
    });
    journal.clear();
    RunFrames(1);

    EXPECT_THAT(journal,
                ElementsAre("Killer.Update", "alive after Destroy", "Victim.Update",
                            "Killer.LateUpdate", "Victim.LateUpdate", "alive at EndOfFrame",
                            "Victim.OnDisable", "Victim.OnDestroy"));
    // victim still owns the memory, yet the Ref is empty because it follows the alive state, not
    // ownership.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_FALSE(victimScript->IsAlive());
}

TEST_F(DestroyTest, AHolderKeepsValidMemoryOfADestroyedObject) {
    auto object = GameObject::Create("Held");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(object->transform());
    auto script = child->AddComponent<RecordingScript>(journal, "Child");
    Ref<RecordingScript> ref = script;
    Object::Destroy(object);
    RunFrames(2);

    // Only the shared_ptrs of this test hold the memory now.
    EXPECT_FALSE(object->IsAlive());
    EXPECT_FALSE(script->IsAlive());
    // The script keeps its name and the link to its object, while the links between the two
    // transforms are cleared in both directions.
    EXPECT_EQ(script->gameObject(), child.get());
    EXPECT_EQ(script->name(), "Child");
    EXPECT_EQ(object->transform()->childCount(), 0);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.lock(), nullptr);
    EXPECT_EQ(object->scene(), engine::Scene());
}

TEST_F(DestroyTest, DestroyingAParentDisablesThenDestroysTheWholeTreeParentsFirst) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    auto grandchild = GameObject::Create("G");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    parent->AddComponent<RecordingScript>(journal, "P");
    child->AddComponent<RecordingScript>(journal, "C");
    grandchild->AddComponent<RecordingScript>(journal, "G");
    Ref<GameObject> childRef = child;
    Ref<GameObject> grandchildRef = grandchild;
    // Drops the test's own ownership, so the child and grandchild are now held only from inside
    // the engine.
    child.reset();
    grandchild.reset();
    journal.clear();

    Object::DestroyImmediate(parent);

    // Two passes over the tree: no OnDestroy runs until each of the three scripts has had its
    // OnDisable.
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnDestroy",
                                     "C.OnDestroy", "G.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(DestroyTest, AnObjectDestroyedSeveralWaysIsDestroyedOnce) {
    auto object = GameObject::Create("A");
    auto script = object->AddComponent<RecordingScript>(journal, "A");
    journal.clear();
    Object::Destroy(object);
    Object::Destroy(object);
    // The script goes with its object anyway, so this third request must not lead to a second
    // teardown.
    Object::Destroy(script);
    RunFrames(1);
    // The object is already dead here; both calls must find nothing left to do.
    Object::Destroy(object);
    Object::DestroyImmediate(object);
    RunFrames(1);

    EXPECT_THAT(Teardown(), ElementsAre("A.OnDisable", "A.OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
    auto object = GameObject::Create("A");
    auto script = object->AddComponent<RecordingScript>(journal, "A");
    journal.clear();
    Object::Destroy(script);
    RunFrames(1);

    EXPECT_THAT(Teardown(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetComponent<RecordingScript>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), object.get());
}

TEST_F(DestroyTest, AScriptMayDestroyItsOwnObjectImmediatelyAndTheFrameGoesOn) {
    // A raw pointer, since a shared_ptr kept here would hold the memory and hide what is being
    // tested.
    RecordingScript* first =
        GameObject::Create("First")->AddComponent<RecordingScript>(journal, "First").get();
    GameObject::Create("Second")->AddComponent<RecordingScript>(journal, "Second");
    RunFrames(1);
    // Nobody but the engine holds the first object: its memory must outlive its own Update.
    first->onUpdate = [first] {
        Object::DestroyImmediate(first->gameObject());
        // Runs on a script that is already destroyed, from a closure stored in that script, so the
        // memory has to last until the callback returns.
        first->Write(first->IsAlive() ? "alive" : "destroyed");
    };
    journal.clear();
    RunFrames(2);
    // First loses its LateUpdate in the very frame it dies in, while Second's callbacks go on as
    // usual.
    EXPECT_THAT(journal, ElementsAre("First.Update", "First.OnDisable", "First.OnDestroy",
                                     "First.destroyed", "Second.Update", "Second.LateUpdate",
                                     "Second.Update", "Second.LateUpdate"));
}

TEST_F(DestroyTest, ATransformIsOnlyDestroyedWithItsObject) {
    auto object = GameObject::Create("A");
    // Refused with one logged error; transform and object both stay alive.
    Object::Destroy(object->transform());
    RunFrames(1);

    EXPECT_TRUE(object->IsAlive());
    EXPECT_TRUE(object->transform()->IsAlive());
    // ASSERT leaves the test on an empty log, before the index below would read past its end.
    ASSERT_EQ(logged().size(), 1u);
    EXPECT_EQ(logged()[0].type, engine::LogType::Error);
}

TEST_F(DestroyTest, AnObjectThatWasNeverActiveGetsNoOnDestroy) {
    auto object = GameObject::Create("A");
    // Must come before AddComponent: on an active object Awake would run inside that call, and
    // teardown callbacks would follow later.
    object->SetActive(false);
    auto script = object->AddComponent<RecordingScript>(journal, "A");
    Object::Destroy(object);
    RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(script->IsAlive());
}

TEST_F(DestroyTest, DestroysRequestedByOnDestroyHappenInTheSameFrame) {
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    first->AddComponent<RecordingScript>(journal, "First")->onDestroy = [&] {
        // Asked for while the pending destroys are being carried out. Second's lines must be there
        // after a single frame, so a request added meanwhile is handled too and not left for the
        // next frame.
        Object::Destroy(second);
    };
    second->AddComponent<RecordingScript>(journal, "Second");
    journal.clear();
    Object::Destroy(first);
    RunFrames(1);
    EXPECT_THAT(Teardown(), ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable",
                                        "Second.OnDestroy"));
}

}  // namespace
