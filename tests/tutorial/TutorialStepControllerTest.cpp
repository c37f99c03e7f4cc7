/*
 * Drives a step controller through loading, showing, tracking and disposal with fake object
 * controllers, and compares the calls they receive. The factory creates the fake that fits the
 * step's object type, and each fake writes to a shared journal, so the tests can check the order
 * of calls as well as their number. A step ends in one of two ways, by a tap or, in action mode,
 * by the object's own action; both arrive through one finalize event that the fixture counts.
 */
#include "tutorial/steps/TutorialStepController.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "support/UiTestHelpers.h"
#include "tutorial/steps/ITutorialStepTools.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialObjectControllerFactory.h"
#include "tutorial/tools/TutorialBubbleTool.h"
#include "tutorial/tools/TutorialHandTool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {
namespace {

using kestrune::TutorialActionObjectController;
using kestrune::TutorialHiderHole;
using kestrune::TutorialObject;
using kestrune::TutorialObjectController;
using kestrune::TutorialObjectControllerFactory;
using kestrune::TutorialStepController;
using kestrune::TutorialStepLibItem;

// What the fakes did, in order.
struct Journal {
    // Fakes append here and hold the journal by reference, so it must outlive them. readyAtLoad is
    // read during the load and has to be set before it. last points to the controller created most
    // recently, which the step controller owns; it must not be used once the step is disposed.
    std::vector<std::string> calls;
    bool readyAtLoad = true;
    TutorialObjectController* last = nullptr;
};

struct FakeTools final : kestrune::ITutorialStepTools {
    // Both getters throw, so a test fails if the code under test reaches for a hand or bubble tool
    // that it should leave to the object controller.
    kestrune::TutorialHandTool& HandTool() override { throw std::logic_error("no hand"); }
    kestrune::TutorialBubbleTool& BubbleTool() override { throw std::logic_error("no bubbles"); }
    void TryHideTextBubbles() override { ++bubblesHidden; }
    int bubblesHidden = 0;
};

// Wraps a real controller base and records the calls on the way. Dispose and Abort note the call
// first and then forward to the base, so anything the base does in turn is journalled after them.
template <class TBase>
class Fake : public TBase {
public:
    explicit Fake(Journal& journal) : journal_(journal) {}
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override {
        return {TutorialHiderHole({1.0f, 2.0f, 3.0f, 4.0f}, nullptr, false)};
    }
    void Dispose() override {
        journal_.calls.push_back("dispose");
        TBase::Dispose();
    }
    void Abort() override {
        journal_.calls.push_back("abort");
        TBase::Abort();
    }
    // Opens the base's dispatch to the tests. The this-> is needed because the member comes from a
    // base that depends on a template parameter.
    void BecomeReady() { this->DispatchReadyForInteraction(); }

protected:
    bool PerformLoad(const std::string& param) override {
        journal_.calls.push_back("load " + param);
        // The result tells the base whether the object is ready at once; after false, readiness
        // comes later through BecomeReady.
        return journal_.readyAtLoad;
    }
    void PerformShowHand(std::function<void()> onDone) override {
        journal_.calls.push_back("show hand");
        // Completion is reported within the call, so tests need no frames for it. Callers may pass
        // no callback, as ShowGfx(nullptr) does.
        if (onDone) onDone();
    }
    void PerformHideHand() override { journal_.calls.push_back("hide hand"); }

    Journal& journal_;
};

using PlainController = Fake<TutorialObjectController>;

class ActionController final : public Fake<TutorialActionObjectController> {
public:
    using Fake::Fake;
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override {
        return {button};
    }
    bool NeedsNonGuiAreaForAction() const override { return true; }
    // Dispatches whether or not tracking is on, so a test can act after the stop and see that the
    // step no longer listens.
    void Act() { DispatchActionDone(); }
    engine::GameObject* button = nullptr;

protected:
    void PerformStartActionTracking() override { journal_.calls.push_back("start tracking"); }
    void PerformStopActionTracking() override { journal_.calls.push_back("stop tracking"); }
};

TutorialStepLibItem MakeStep(TutorialObject obj, bool actionMode, bool hider = false,
                             int bubbles = 0) {
    TutorialStepLibItem step;
    step.id = 5;
    step.object.typeId = obj;
    step.object.params = "p";
    step.actionMode = actionMode;
    step.hiderEnabled = hider;
    // The entries are default-made, since the tests look at whether there are bubbles and not at
    // their text. The count must not be negative: the cast would turn it into a huge size.
    step.bubble.resize(static_cast<std::size_t>(bubbles));
    return step;
}

class TutorialStepControllerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        factory.Register(TutorialObject::BetResultWindowShowReward, [this] {
            auto controller = std::make_unique<PlainController>(journal);
            // The raw pointer is noted before the unique_ptr is handed to the caller, as the
            // fixture has no access to the controller afterwards.
            journal.last = controller.get();
            return controller;
        });
        factory.Register(TutorialObject::CharacterItem, [this] {
            auto controller = std::make_unique<ActionController>(journal);
            journal.last = controller.get();
            return controller;
        });
        step = std::make_unique<TutorialStepController>(tools, factory);
        finishSubscription = step->FinalizeActionDoneEvent.Subscribe([this] { ++finished; });
    }
    void TearDown() override {
        // The event belongs to the step controller, so the subscription is dropped while that
        // object still exists.
        finishSubscription.Dispose();
        step.reset();
        UiTest::TearDown();
    }
    // The press and the release each get a frame of their own, so code that reads input once per
    // frame sees both.
    void Tap() {
        engine::Input::InjectPointerDown({10.0f, 10.0f});
        RunFrames(1);
        engine::Input::InjectPointerUp({10.0f, 10.0f});
        RunFrames(1);
    }

    std::shared_ptr<engine::GameObject> hub;
    // The journal, tools and factory are declared before the step controller that uses them, and
    // so are destroyed after it.
    Journal journal;
    FakeTools tools;
    TutorialObjectControllerFactory factory;
    std::unique_ptr<TutorialStepController> step;
    vornhald::Subscription finishSubscription;
    int finished = 0;
};

TEST_F(TutorialStepControllerTest, StepWithoutObjectIsReadyAndEndsOnALaterTap) {
    step->Load(MakeStep(TutorialObject::None, false));
    EXPECT_TRUE(step->IsReadyForInteraction());
    EXPECT_EQ(step->ObjectController(), nullptr);
    EXPECT_FALSE(step->NeedsInteractionLocker());
    EXPECT_FALSE(step->NeedsTextBubbles());
    EXPECT_TRUE(step->EnumerateHolesForHider().empty());
    EXPECT_TRUE(step->EnumerateNeededGuiObjectsForAction().empty());
    int done = 0;
    // With no object controller and no bubbles there is nothing to wait for, so both callbacks run
    // within their calls and done reaches 2.
    step->ShowGfx([&] { ++done; });
    step->ShowTextBubbles([&] { ++done; });
    EXPECT_EQ(done, 2);

    step->StartFinalizeActionTracking();
    // Frames without input must not end the step.
    RunFrames(3);
    EXPECT_EQ(finished, 0);
    Tap();
    EXPECT_EQ(finished, 1);
    step->TryStopFinalizeActionTracking();
    Tap();
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialStepControllerTest, PressHeldWhenTrackingStartsDoesNotEndTheStep) {
    step->Load(MakeStep(TutorialObject::None, false));
    engine::Input::InjectPointerDown({10.0f, 10.0f});
    RunFrames(1);
    step->StartFinalizeActionTracking();
    RunFrames(2);
    // This release belongs to a press made before tracking began, for instance the one that opened
    // the step, so it does not count. The full tap below does.
    engine::Input::InjectPointerUp({10.0f, 10.0f});
    RunFrames(1);
    EXPECT_EQ(finished, 0);
    Tap();
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialStepControllerTest, PlainControllerIsLoadedAndDrivenInOrder) {
    step->Load(MakeStep(TutorialObject::BetResultWindowShowReward, false, true, 2));
    EXPECT_TRUE(step->IsReadyForInteraction());
    EXPECT_TRUE(step->NeedsHider());
    EXPECT_TRUE(step->NeedsTextBubbles());
    EXPECT_TRUE(step->NeedsInteractionLocker());
    EXPECT_FALSE(step->NeedsNonGuiAreaInteraction());
    EXPECT_EQ(step->EnumerateHolesForHider().size(), 1u);
    EXPECT_TRUE(step->EnumerateNeededGuiObjectsForAction().empty());

    int shown = 0;
    // The second call still reports completion but shows nothing again: shown is 2 while the
    // journal has one "show hand". The doubled hide likewise leaves one "hide hand".
    step->ShowGfx([&] { ++shown; });
    step->ShowGfx([&] { ++shown; });
    EXPECT_EQ(shown, 2);
    step->TryHideGfx();
    step->TryHideGfx();
    step->ShowGfx(nullptr);
    // The graphics are showing again at this point, so disposal hides the hand first, then aborts
    // and disposes the controller. That gives the last three journal entries.
    step->Dispose(true);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"load p", "show hand", "hide hand",
                                                       "show hand", "hide hand", "abort",
                                                       "dispose"}));
    EXPECT_FALSE(step->Step().has_value());
    EXPECT_EQ(step->ObjectController(), nullptr);
}

TEST_F(TutorialStepControllerTest, LateReadyObjectRaisesTheStepsReadyEvent) {
    journal.readyAtLoad = false;
    step->Load(MakeStep(TutorialObject::BetResultWindowShowReward, false));
    EXPECT_FALSE(step->IsReadyForInteraction());
    int ready = 0;
    auto subscription = step->ReadyForInteractionEvent.Subscribe([&] {
        ++ready;
        // Checked inside the handler, because listeners may ask the step as soon as the event
        // arrives.
        EXPECT_TRUE(step->IsReadyForInteraction());
    });
    // The cast holds because the creator registered for this object type makes a PlainController.
    static_cast<PlainController*>(journal.last)->BecomeReady();
    EXPECT_EQ(ready, 1);
}

TEST_F(TutorialStepControllerTest, ActionModeEndsOnTheActionOnly) {
    step->Load(MakeStep(TutorialObject::CharacterItem, true));
    auto* action = static_cast<ActionController*>(journal.last);
    // Set after the load, which works because the step asks the controller for its objects at the
    // time of the call.
    action->button = hub.get();
    EXPECT_TRUE(step->NeedsInteractionLocker());
    EXPECT_TRUE(step->NeedsNonGuiAreaInteraction());
    EXPECT_EQ(step->EnumerateNeededGuiObjectsForAction(),
              (std::vector<engine::GameObject*>{hub.get()}));

    step->StartFinalizeActionTracking();
    // Neither this repeat nor the direct call on the controller starts tracking anew: the journal
    // ends with a single "start tracking".
    step->StartFinalizeActionTracking();
    action->StartActionTracking();
    // In action mode a tap leaves the step open; finished stays 0 until Act.
    Tap();
    EXPECT_EQ(finished, 0);
    action->Act();
    EXPECT_EQ(finished, 1);
    step->TryStopFinalizeActionTracking();
    step->TryStopFinalizeActionTracking();
    action->Act();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"load p", "start tracking", "stop tracking"}));
}

TEST_F(TutorialStepControllerTest, AbortKeepsTheControllerForTheDispose) {
    step->Load(MakeStep(TutorialObject::CharacterItem, true));
    step->ShowGfx(nullptr);
    step->StartFinalizeActionTracking();
    step->Abort();
    // Abort has stopped tracking, hidden the hand and aborted the controller but not let go of it.
    // The later Dispose aborts it once more, hence two "abort" entries in a row.
    EXPECT_NE(step->ObjectController(), nullptr);
    step->Dispose();
    EXPECT_EQ(journal.calls,
              (std::vector<std::string>{"load p", "show hand", "start tracking", "stop tracking",
                                        "hide hand", "abort", "abort", "dispose"}));
}

TEST_F(TutorialStepControllerTest, UnknownObjectsAndPlainControllersInActionModeFail) {
    try {
        // The fixture registers no creator for ArenaItem, so the load throws and names the object
        // in its message.
        step->Load(MakeStep(TutorialObject::ArenaItem, false));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "unknown tutorial object: ArenaItem");
    }
    try {
        step->Load(MakeStep(TutorialObject::BetResultWindowShowReward, true));
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "BetResultWindowShowReward controller is not inherits "
                     "TutorialActionObjectController!");
    }
    // A value without a name is given as its number, so an error text can still show it.
    EXPECT_EQ(TutorialObjectControllerFactory::Name(static_cast<TutorialObject>(99)), "99");
    // The plain controller serves a step without action mode, which ends on any tap.
    step->Load(MakeStep(TutorialObject::BetResultWindowShowReward, false));
    // The two failed loads leave the step controller usable: it loads and ends normally here.
    step->StartFinalizeActionTracking();
    Tap();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace testsupport
