/*
 * Checks when script callbacks run: on adding, on activation and enabling, in the steps of a
 * frame, and on pause, focus and quit. Two states decide it: the object's activity, which depends
 * on its own flag and its ancestors, and the script's enabled flag. Awake needs just an active
 * object, while OnEnable, Start and the updates need the enabled flag too. Activation callbacks
 * fire inside the call that changes the state, whereas Start and the updates wait for RunFrames.
 * Many tests clear the journal between phases, so that an expectation covers only what came since.
 */
#include "RecordingScript.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace {

using engine::GameObject;
using enginetest::Journal;
using enginetest::RecordingScript;
using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public testsupport::EngineTest {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentAndStartPrecedesTheFirstUpdate) {
    auto object = GameObject::Create("A");
    object->AddComponent<RecordingScript>(journal, "A");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));

    journal.clear();
    RunFrames(2);
    EXPECT_THAT(journal,
                ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, AnInactiveObjectDefersAwakeToItsFirstActivation) {
    auto object = GameObject::Create("A");
    object->SetActive(false);
    auto script = object->AddComponent<RecordingScript>(journal, "A");
    RunFrames(1);
    EXPECT_THAT(journal, IsEmpty());

    object->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));

    journal.clear();
    object->SetActive(false);
    // OnDisable and OnEnable come from the two switches; this frame, spent inactive, adds nothing.
    RunFrames(1);
    object->SetActive(true);
    RunFrames(1);
    // Awake and Start happen once in a lifetime.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationReachesTheWholeHierarchyParentsFirst) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    auto grandchild = GameObject::Create("G");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    parent->SetActive(false);
    // Switched off by itself as well, so activating the parent later must stop short of G.
    grandchild->SetActive(false);
    parent->AddComponent<RecordingScript>(journal, "P");
    child->AddComponent<RecordingScript>(journal, "C");
    grandchild->AddComponent<RecordingScript>(journal, "G");
    EXPECT_THAT(journal, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());

    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable"));
    // The child's own flag is untouched by its parent; only the combined state drops.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    journal.clear();
    // Changes only G's own flag, since P is still inactive; Awake is put off until the whole chain
    // above is active.
    grandchild->SetActive(true);
    EXPECT_THAT(journal, IsEmpty());
    parent->SetActive(true);
    // P and C were awake before, so just G gets an Awake, right before its own OnEnable.
    EXPECT_THAT(journal, ElementsAre("P.OnEnable", "C.OnEnable", "G.Awake", "G.OnEnable"));
}

TEST_F(LifecycleTest, ADisabledScriptIsAwakeButGetsNoStartOrUpdateUntilEnabled) {
    auto object = GameObject::Create("A");
    // Adding to an active object would run OnEnable at once; an inactive one leaves time to
    // disable the script first.
    object->SetActive(false);
    auto script = object->AddComponent<RecordingScript>(journal, "A");
    script->SetEnabled(false);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A.Awake"));
    EXPECT_FALSE(script->isActiveAndEnabled());

    journal.clear();
    script->SetEnabled(true);
    RunFrames(1);
    script->SetEnabled(false);
    RunFrames(1);
    // Start was held back, not skipped: it comes in the first frame after enabling. The last frame
    // adds nothing to the OnDisable that SetEnabled wrote.
    EXPECT_THAT(journal,
                ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto object = GameObject::Create("A");
    object->AddComponent<RecordingScript>(journal, "A");
    journal.clear();

    object->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(object->activeInHierarchy());
    object->transform()->SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    // Both moves act inside SetParent, as no frame runs here; nullptr makes A a root again.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleTest, WithinAStepScriptsRunInTheOrderTheyWereAdded) {
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    // Objects are created in one order and get their scripts in another, with B and C on the same
    // object. The result B, A, C follows the additions, and each step passes over the three
    // scripts before the next step begins.
    second->AddComponent<RecordingScript>(journal, "B");
    first->AddComponent<RecordingScript>(journal, "A");
    second->AddComponent<RecordingScript>(journal, "C");
    journal.clear();
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("B.Start", "A.Start", "C.Start", "B.Update", "A.Update",
                                     "C.Update", "B.LateUpdate", "A.LateUpdate", "C.LateUpdate"));
}

// When a script added at some point of frame 1 gets its Start: the frame's Start step takes the
// scripts that are there when it begins.
enum class AddAt { BetweenFrames, PreUpdateHook, OtherStart, OtherUpdate, OtherLateUpdate };

// One row of the timing table: name becomes the test's suffix, and startsInFrameOne picks which of
// two expected lists applies.
struct StartCase {
    const char* name;
    AddAt at;
    bool startsInFrameOne;
};

// GoogleTest finds this through argument-dependent lookup; without it a failure would print the
// struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartTimingTest : public testsupport::EngineTest,
                        public testing::WithParamInterface<StartCase> {
protected:
    Journal frames;  // outlives the scripts, which write into it until TearDown
};

TEST_P(StartTimingTest, AScriptStartsInTheFirstFrameWhoseStartStepFollowsItsAddition) {
    auto host = GameObject::Create("Host")->AddComponent<RecordingScript>(frames, "Host");
    host->recordUpdates = false;
    auto addNew = [this] {
        // Some of the places below are reached in both frames; without this guard PreUpdateHook
        // would add a second New in frame 2, and with it an extra start@2.
        if (engine::Time::frameCount() > 1) return;
        auto added = GameObject::Create("New")->AddComponent<RecordingScript>(frames, "New");
        added->recordUpdates = false;
        // Setting the handler after AddComponent is early enough, because Start waits for a frame;
        // one for Awake would come too late.
        added->onStart = [this] {
            frames.push_back("start@" + std::to_string(engine::Time::frameCount()));
        };
        added->onUpdate = [this] {
            frames.push_back("update@" + std::to_string(engine::Time::frameCount()));
        };
    };
    switch (GetParam().at) {
        case AddAt::BetweenFrames: addNew(); break;
        case AddAt::PreUpdateHook:
            engine::PlayerLoop::Add(engine::LoopPhase::PreUpdate, addNew);
            break;
        // The Start step of frame 1 is already under way here, so New misses it and gets start@2.
        case AddAt::OtherStart: host->onStart = addNew; break;
        case AddAt::OtherUpdate: host->onUpdate = addNew; break;
        case AddAt::OtherLateUpdate: host->onLateUpdate = addNew; break;
    }
    RunFrames(2);

    // Lines the scripts write by themselves, like New.Awake, contain a dot and go; start@1 and
    // update@1 stay.
    std::erase_if(frames,
                  [](const std::string& line) { return line.find('.') != std::string::npos; });
    if (GetParam().startsInFrameOne) {
        EXPECT_THAT(frames, ElementsAre("start@1", "update@1", "update@2"));
    } else {
        EXPECT_THAT(frames, ElementsAre("start@2", "update@2"));
    }
}

// GoogleTest accepts only letters, digits and underscores in the suffixes, and they must be
// unique, so a new row's name needs to keep to that.
INSTANTIATE_TEST_SUITE_P(Lifecycle, StartTimingTest,
                         testing::Values(StartCase{"BetweenFrames", AddAt::BetweenFrames, true},
                                         StartCase{"PreUpdateHook", AddAt::PreUpdateHook, true},
                                         StartCase{"OtherStart", AddAt::OtherStart, false},
                                         StartCase{"OtherUpdate", AddAt::OtherUpdate, false},
                                         StartCase{"OtherLateUpdate", AddAt::OtherLateUpdate,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, NotificationsReachEveryAwakeScriptEnabledOrNot) {
    struct Case {
        const char* name;
        // A plain function pointer; the table's lambdas convert to it because they capture
        // nothing.
        void (*notify)(engine::Application&);
        // The part after the dot: Pause(true) is expected as A.Pause(true), then
        // Disabled.Pause(true).
        const char* hook;
    };
    const Case cases[] = {
        {"pause", [](engine::Application& app) { app.NotifyPause(true); }, "Pause(true)"},
        {"resume", [](engine::Application& app) { app.NotifyPause(false); }, "Pause(false)"},
        {"focus lost", [](engine::Application& app) { app.NotifyFocus(false); }, "Focus(false)"},
        {"quit", [](engine::Application& app) { app.Quit(); }, "Quit"},
    };
    auto object = GameObject::Create("A");
    object->AddComponent<RecordingScript>(journal, "A");
    object->AddComponent<RecordingScript>(journal, "Disabled")->SetEnabled(false);
    auto sleeping = GameObject::Create("Sleeping");
    sleeping->SetActive(false);
    // Added while its object is inactive, so it never awakes and must not show up in the journal.
    sleeping->AddComponent<RecordingScript>(journal, "NeverAwake");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        c.notify(app());
        EXPECT_THAT(journal,
                    ElementsAre(std::string("A.") + c.hook, std::string("Disabled.") + c.hook));
    }
}

TEST_F(LifecycleTest, QuitNotifiesOnceAndOnlyThenReportsQuitting) {
    auto script = GameObject::Create("A")->AddComponent<RecordingScript>(journal, "A");
    // Starts as true, so the check below also fails if the handler never ran.
    bool quittingSeenInsideQuit = true;
    script->onQuit = [&] { quittingSeenInsideQuit = app().isQuitting(); };
    journal.clear();

    app().Quit();
    app().Quit();

    EXPECT_THAT(journal, ElementsAre("A.Quit"));
    EXPECT_FALSE(quittingSeenInsideQuit);
    EXPECT_TRUE(app().isQuitting());
}

// Work a quit handler started keeps frames coming until it lets go, within the host's limit.
TEST_F(LifecycleTest, QuitAndFinishRunsFramesWhileTheQuitIsHeldWithinTheLimit) {
    // 0.125 is exact in binary, so frame times add up without rounding: 3 steps give the 0.375 of
    // the first case, and 8 steps give the 1.0 limit that ends the second.
    SetStep(0.125f);
    struct Case {
        const char* name;
        bool held;
        double releaseAfter;  // seconds of frames after the quit; 0: never
        bool endsInTime;
        int frames;
    };
    auto script = GameObject::Create("A")->AddComponent<RecordingScript>(journal, "A");
    std::shared_ptr<void> hold;
    // The first case quits for real: the quit handler takes the hold.
    script->onQuit = [&] { hold = app().HoldQuit(); };
    journal.clear();
    for (const Case& c :
         {Case{"released in time", true, 0.375, true, 3},
          Case{"never released", true, 0.0, false, 8}, Case{"nothing held", false, 0.0, true, 0}}) {
        SCOPED_TRACE(c.name);
        // hold is empty when a case begins, so a held case takes it here. In the first case the
        // quit handler then puts a hold of its own in its place; the new one is acquired before
        // the old one is let go, so there is no gap.
        if (c.held && !hold) hold = app().HoldQuit();
        int frames = 0;
        const double quitAt = clock().Now();
        // The callback runs one frame per call. It is called until the hold is gone or the limit
        // of 1.0 is reached, and not at all if nothing is held; the result tells whether the quit
        // ended in time.
        const bool ended = app().QuitAndFinish(1.0, [&] {
            RunFrames(1);
            ++frames;
            if (c.releaseAfter > 0.0 && clock().Now() - quitAt >= c.releaseAfter) hold.reset();
        });
        EXPECT_EQ(ended, c.endsInTime);
        EXPECT_EQ(frames, c.frames);
        // Running out of time does not release the hold; resetting the pointer below does.
        EXPECT_EQ(app().isQuitHeld(), !c.endsInTime);
        hold.reset();
        EXPECT_FALSE(app().isQuitHeld());
    }
    // QuitAndFinish ran three times, yet the script was told of the quit once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Quit"), 1);
}

TEST_F(LifecycleTest, TimeScaleScalesDeltaTimeButNotTheUnscaledOne) {
    SetStep(0.1f);
    engine::Time::SetTimeScale(0.5f);
    // Impossible as a frame time, so a callback that never ran cannot pass the checks.
    float scaled = -1.0f;
    float unscaled = -1.0f;
    auto script = GameObject::Create("A")->AddComponent<RecordingScript>(journal, "A");
    script->onUpdate = [&] {
        scaled = engine::Time::deltaTime();
        unscaled = engine::Time::unscaledDeltaTime();
    };
    RunFrames(1);
    // A step of 0.1 times the scale of 0.5.
    EXPECT_FLOAT_EQ(scaled, 0.05f);
    EXPECT_FLOAT_EQ(unscaled, 0.1f);
}

}  // namespace
