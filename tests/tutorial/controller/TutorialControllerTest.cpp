/*
 * Drives the tutorial controller through a real UI scene: a test fills `steps` and the player's
 * saved record, builds the controller, fires triggers, and ends steps by a simulated tap or
 * through a fake object controller. Order matters, because construction validates the steps and
 * may rewrite the record, so both have to be in place before it. Results are read back from three
 * places: the saved record, the `completed` list fed by the completion event, and the `errors`
 * list fed by the log. Later tests put the controller behind the session adapter or a bare game
 * controller, and check who must go first at the end of a session.
 */
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep3Controller.h"

#include "app/UiScaler.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/tasks/Task.h"
#include "player/GameController.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "scopes/SessionTutorial.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/GameClientParts.h"
#include "tutorial/steps/TutorialActionObjectController.h"
#include "tutorial/steps/TutorialObjectController.h"
#include "tutorial/steps/TutorialObjectServices.h"
#include "tutorial/tools/TutorialBubbleTool.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "tutorial/tools/TutorialHider.h"
#include "tutorial/tools/TutorialInteractionLocker.h"
#include "ui/ShippedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::TutorialController;
using kestrune::TutorialHiderHole;
using kestrune::TutorialObject;
using kestrune::TutorialStepLibItem;
using kestrune::TutorialTrigger;
using TutorType = kestrune::TutorialController::TutorType;

// An object controller that is ready at once (unless told otherwise), shows its hand at once,
// and in action mode ends its step when told.
class FakeObject final : public kestrune::TutorialActionObjectController {
public:
    // Readiness is fixed when the object is made, so a test that wants a ready object after an
    // unready one needs a new instance, not a change to the old one.
    explicit FakeObject(bool readyAtLoad = true) : _readyAtLoad(readyAtLoad) {}
    std::vector<TutorialHiderHole> EnumerateHolesForHider() override { return {}; }
    std::vector<engine::GameObject*> EnumerateNeededGuiObjectsForAction() override { return {}; }
    bool NeedsNonGuiAreaForAction() const override { return false; }
    // Reports the awaited action through the base class. In action mode this ends the step, and it
    // does so inside the call, without a frame having to run.
    void Act() { DispatchActionDone(); }
    // Raises the event by which an object controller says its view cannot be shown, after which
    // the tutorial controller drops the step without recording it.
    void GiveUp() { UnavailableEvent.Raise(); }

protected:
    // The result says whether the object is ready as soon as it is loaded. With false the step
    // stays waiting, because this fake has no later signal that it became ready.
    bool PerformLoad(const std::string&) override { return _readyAtLoad; }
    // Calls back before returning, so showing the hand takes no frames and a test may call Act()
    // straight after the trigger. The callback may be empty, hence the check.
    void PerformShowHand(std::function<void()> onDone) override {
        if (onDone) onDone();
    }
    void PerformHideHand() override {}
    void PerformStartActionTracking() override {}
    void PerformStopActionTracking() override {}

private:
    bool _readyAtLoad;
};

// Builds a library step with just the fields these tests vary. For a chained step `params` holds
// the id of the step before it: Step(102, TutorialStepFinished, "101") plays when 101 ends. With
// `actionMode` false a tap ends the step; with true it waits for the object's action.
TutorialStepLibItem Step(int id, TutorialTrigger trigger, std::string params = "",
                         TutorialObject object = TutorialObject::CharacterItem,
                         bool actionMode = false) {
    TutorialStepLibItem step;
    step.id = id;
    step.trigger.typeId = trigger;
    step.trigger.params = std::move(params);
    step.object.typeId = object;
    step.actionMode = actionMode;
    return step;
}

class TutorialControllerTest : public ShippedUiTest {
protected:
    // The base set-up runs first because the canvas and the UI factory used by MakeTools come from
    // it. The player gets empty server and local data, so a test starts from a record with no
    // completed steps unless it fills one in.
    void SetUp() override {
        ShippedUiTest::SetUp();
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        player = std::make_shared<kestrune::PlayerController>(
            testsupport::MakeTestGameStorage(), std::make_shared<kestrune::SyncController>());
        player->Load(std::make_shared<kestrune::ServerData>());
        player->LoadLocalData(std::make_shared<kestrune::LocalData>());
        // The callback captures the fixture, so the listener must be removed before the fixture is
        // destroyed; the returned id is kept for that.
        logListener = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                // Warnings and plain messages are left out, which lets tests compare the exact
                // number of errors.
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    // The controller is destroyed before the base tear-down because its tools point at objects on
    // the base fixture's canvas. The time reset undoes the server time difference one of the tests
    // sets, which is static and would otherwise carry over into the next test.
    void TearDown() override {
        engine::Log::RemoveListener(logListener);
        tutorial.reset();
        kestrune::TimeUtil::Reset();
        ShippedUiTest::TearDown();
    }

    // A reference into the player's own data, not a copy: what a test writes here is what the
    // controller reads, and what the controller saves shows up here at once.
    kestrune::TutorialData& Record() { return player->LocalData().Tutorial; }
    // A versioned record of a player past the scripted steps, whose chain may start.
    void AfterFirstMutation() {
        // Without the version, a record that already has completed steps is taken for an old one
        // at construction, and the steps of the library are then marked done as well, so no
        // trigger would play anything.
        Record().Version = 1;
        Record().CompletedSteps = {1, 2, 3};
    }

    // Builds a fresh set of tools on the shared canvas at each call. `nonGui` and `overlay` are
    // overwritten, so after a second controller is made they refer to that controller's objects
    // and no longer to the first one's.
    TutorialController::Tools MakeTools() {
        TutorialController::Tools tools;
        nonGui = MakeRect(canvas, "NonGuiLocker", {1080.0f, 1920.0f});
        // Starts inactive, so that activeSelf() later tells whether the locker is holding the
        // screen.
        nonGui->SetActive(false);
        tools.locker = std::make_unique<kestrune::TutorialInteractionLocker>(nonGui);
        overlay = MakeRect(canvas, "Hider", {1080.0f, 1920.0f});
        overlay->AddComponent<engine::RawImage>();
        engine::GameObject* maskCanvas = MakeCanvas("MaskCanvas");
        MakeRect(maskCanvas, "Container", {1080.0f, 1920.0f});
        maskCanvas->SetActive(false);
        auto camera = engine::GameObject::Create("MaskCamera");
        // The hider receives a raw camera pointer, so the member keeps the camera's object alive
        // beyond this function.
        cameraObject = camera;
        engine::GameObject* maskImage = MakeRect(nullptr, "MaskImage", {10.0f, 10.0f});
        maskImage->AddComponent<engine::Image>();
        maskImage->SetActive(false);
        tools.hider = std::make_unique<kestrune::TutorialHider>(
            kestrune::TutorialHider::Scene{overlay, canvas->GetComponent<engine::Canvas>(),
                                           maskCanvas->GetComponent<engine::Canvas>(),
                                           camera->AddComponent<engine::Camera>().get(), maskImage},
            nullptr);
        engine::GameObject* layer = MakeRect(canvas, "Content", {1080.0f, 1920.0f});
        tools.bubbles =
            std::make_unique<kestrune::TutorialBubbleTool>(nullptr, layer->transform(), *uiFactory);
        tools.hand = std::make_unique<kestrune::TutorialHandTool>(
            canvas->GetComponent<engine::Canvas>(), nullptr, layer->transform(), *uiFactory);
        return tools;
    }

    // Makes the controller over `steps`, with makers for CharacterItem (and ArenaItem) objects.
    // A controller whose step 101 (collection trigger) points at the character item, with the
    // hider.
    void MakeWithAStepOnTheCharacterItem() {
        // Action mode keeps the step playing until the object reports its action, so a tap or a
        // passing frame does not end it while a test looks at the locked screen.
        TutorialStepLibItem step = Step(101, TutorialTrigger::TutorialStepCollection, "",
                                        TutorialObject::CharacterItem, true);
        // With the hider on, the step begins with a fade-in, so right after the trigger it is
        // caught halfway, with the overlay up and input locked.
        step.hiderEnabled = true;
        steps = {step};
        AfterFirstMutation();
        Make();
    }

    // Expects `steps` and the record to be filled already. Throws std::invalid_argument for a bad
    // step, in which case `tutorial` keeps its former value. Pass false to leave the factory
    // without makers, so that steps with a target object cannot be shown.
    void Make(bool withMakers = true) {
        TutorialController::Services services;
        services.player = player;
        // The controller is given the address of the fixture's vector, so a test should not change
        // `steps` while a controller over it is alive.
        services.steps = &steps;
        std::vector<TutorialController::ObjectControllerRegistration> registrations;
        if (withMakers) {
            registrations.push_back([this](kestrune::TutorialObjectControllerFactory& factory,
                                           const kestrune::TutorialObjectServices& given) {
                // Remembers which controller was put into the services, so a test can check that
                // it is the very one being built.
                servicesSeen = given.tutorial;
                for (const TutorialObject object :
                     {TutorialObject::CharacterItem, TutorialObject::ArenaItem}) {
                    // The lambda reads `objectsReady` when an object is made, not when the maker
                    // is registered, so a test can change the flag between two triggers.
                    factory.Register(object, [this] {
                        auto made = std::make_unique<FakeObject>(objectsReady);
                        // Keeps a plain pointer while ownership goes to the caller. It is valid
                        // only as long as the controller holds the object, and the next object
                        // made replaces it.
                        last = made.get();
                        return made;
                    });
                }
            });
        }
        tutorial = std::make_unique<TutorialController>(std::move(services),
                                                        std::move(registrations), MakeTools());
        // Subscribes after construction, so completions are collected from the first trigger on.
        // Assigning the member also replaces the subscription to an earlier controller.
        completions = tutorial->OnStepCompleted.Subscribe(
            [this](std::int32_t step) { completed.push_back(step); });
    }

    // A game controller over the player alone.
    std::shared_ptr<kestrune::GameController> BareGame() {
        // The player is the only collaborator given, so tests may use just the state the game
        // controller keeps itself, such as the level-up block and the vote multiplier.
        return std::make_shared<kestrune::GameController>(
            player, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr);
    }
    // Makes the controller over `steps` and `game`, without object makers.
    void MakeOver(kestrune::GameController* game) {
        // Takes a plain pointer to the game controller. A test that holds the game in a local
        // variable therefore resets `tutorial` before it returns, since the fixture's tear-down
        // would come after the game is gone. Completions are not subscribed here, so `completed`
        // stays empty.
        TutorialController::Services services;
        services.player = player;
        services.steps = &steps;
        services.gameController = game;
        tutorial = std::make_unique<TutorialController>(
            std::move(services), std::vector<TutorialController::ObjectControllerRegistration>{},
            MakeTools());
    }

    // A tap that begins in a later frame than the step's tracking.
    void Tap() {
        // The leading frame moves past the one in which tracking started, whose presses are
        // ignored. Press and release then get a frame each, so that both are seen as separate
        // input states.
        RunFrames(1);
        engine::Input::InjectPointerDown({10.0f, 10.0f});
        RunFrames(1);
        engine::Input::InjectPointerUp({10.0f, 10.0f});
        RunFrames(1);
    }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<engine::GameObject> cameraObject;
    std::shared_ptr<kestrune::PlayerController> player;
    std::vector<TutorialStepLibItem> steps;
    std::unique_ptr<TutorialController> tutorial;
    // Written by the maker registration in Make() and compared with the controller; it is not used
    // to call anything.
    const TutorialController* servicesSeen = nullptr;
    // Not owned. Read it again after each trigger or Act(), as either may have made a new object.
    FakeObject* last = nullptr;
    // Whether the objects made from now on are ready at once.
    bool objectsReady = true;
    engine::GameObject* nonGui = nullptr;
    engine::GameObject* overlay = nullptr;
    std::vector<std::int32_t> completed;
    vornhald::Subscription completions;
    std::vector<std::string> errors;
    int logListener = 0;
};

// Covers the three construction checks: a trigger is required, action mode needs a target object,
// and a step needs an object or a bubble to have something to show.
TEST_F(TutorialControllerTest, InvalidStepsFailConstructionWithTheirMessage) {
    struct Case {
        TutorialStepLibItem step;
        const char* message;
    };
    TutorialStepLibItem noObjectNoBubble =
        Step(7, TutorialTrigger::TutorialStepCollection, "", TutorialObject::None);
    const std::vector<Case> cases = {
        {Step(5, TutorialTrigger::None), "Tutorial step (id5) requires a trigger!"},
        {Step(6, TutorialTrigger::TutorialStepCollection, "", TutorialObject::None, true),
         "Tutorial step (id6) requires target object for action!"},
        {noObjectNoBubble, "Tutorial step (id7) requires message or target object for show!"},
    };
    for (const Case& c : cases) {
        steps = {c.step};
        // A plain try block is used in place of EXPECT_THROW because the message is compared too.
        // Each message carries the id of the offending step, so a wrong id would fail the test as
        // well.
        try {
            Make();
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // A step with bubbles and no object is valid.
    steps = {noObjectNoBubble};
    // One default bubble is enough to pass: step 7 failed above with neither object nor bubble,
    // and is accepted now with the object still None.
    steps[0].bubble.resize(1);
    EXPECT_NO_THROW(Make());
}

TEST_F(TutorialControllerTest, OldRecordCountsEveryStepDoneANewOneOnlyGetsTheVersion) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection),
             Step(102, TutorialTrigger::TutorialStepCharacterAdditionalContent, "101")};
    // No version and one completed step make this an old record. The result keeps 101 in front,
    // then adds the scripted steps 1, 2 and 3, then 102 from the library; 101 is in the library
    // too but is not added twice.
    Record().CompletedSteps = {101};
    Make();
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{101, 1, 2, 3, 102}));
    EXPECT_EQ(Record().Version, 1);
    EXPECT_EQ(servicesSeen, tutorial.get());

    tutorial.reset();
    // An empty record without a version belongs to a new player: nothing is marked done, and the
    // version alone is written.
    Record() = {};
    Make();
    EXPECT_TRUE(Record().CompletedSteps.empty());
    EXPECT_EQ(Record().Version, 1);
}

TEST_F(TutorialControllerTest, TriggerPlaysTheFirstEligibleStepAndATapAfterTrackingEndsIt) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection),
             Step(102, TutorialTrigger::TutorialStepCollection),
             Step(103, TutorialTrigger::TutorialStepShowSelectArenaWindow)};
    // Steps 101 and 102 share a trigger, so the order in the library decides and 101 wins. Step
    // 103 has another trigger, which shows that a trigger fired during play leaves no trace.
    AfterFirstMutation();
    Make();
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    ASSERT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->PlayingStep()->id, 101);
    // Activations while a step plays are dropped, not queued.
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepShowSelectArenaWindow);
    EXPECT_EQ(tutorial->PlayingStep()->id, 101);

    // A press in the frame in which tracking started does not count.
    engine::Input::InjectPointerDown({10.0f, 10.0f});
    RunFrames(1);
    engine::Input::InjectPointerUp({10.0f, 10.0f});
    RunFrames(1);
    // The press above fell into the frame in which tracking began and so left 101 playing; this
    // later tap is the one that ends it.
    Tap();
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->LastFinishedStep()->id, 101);
    EXPECT_EQ(completed, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3, 101}));

    // 101 is done now, so the same trigger plays 102.
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    EXPECT_EQ(tutorial->PlayingStep()->id, 102);
}

TEST_F(TutorialControllerTest, ChainRecordsOnlyItsFirstStepOnce) {
    // 102 and 103 are started by the end of the step named in their params, so one trigger sets
    // off the whole run 101, 102, 103.
    steps = {
        Step(101, TutorialTrigger::TutorialStepCollection, "", TutorialObject::CharacterItem, true),
        Step(102, TutorialTrigger::TutorialStepFinished, "101", TutorialObject::ArenaItem, true),
        Step(103, TutorialTrigger::TutorialStepFinished, "102", TutorialObject::ArenaItem, true)};
    AfterFirstMutation();
    Make();
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    for (const int id : {101, 102, 103}) {
        ASSERT_TRUE(tutorial->IsPlaying()) << id;
        EXPECT_EQ(tutorial->PlayingStep()->id, id);
        // Act() ends the current step and starts the next one within the same call, so on the next
        // pass `last` already points at the new step's object.
        last->Act();
    }
    EXPECT_FALSE(tutorial->IsPlaying());
    // Only 101, the step that opened the chain, is announced and saved. The followers leave
    // neither an event nor an entry in the record.
    EXPECT_EQ(completed, (std::vector<std::int32_t>{101}));
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3, 101}));
}

TEST_F(TutorialControllerTest, ShowMeHowCompletionsStayInTheRunAndAreNotSaved) {
    const TutorialTrigger first =
        TutorialTrigger::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets;
    steps = {Step(201, first, "", TutorialObject::CharacterItem, true)};
    Make();
    // Completed steps are kept per tutorial type. Under ShowMeHow, 201 is announced and counts as
    // done, but the player's saved record stays empty, and after switching to Common the same id
    // is not done.
    tutorial->SetTutorType(TutorType::ShowMeHow);
    tutorial->ActivateTrigger(first);
    ASSERT_TRUE(tutorial->IsPlaying());
    last->Act();
    EXPECT_EQ(completed, (std::vector<std::int32_t>{201}));
    EXPECT_TRUE(tutorial->StepIsDone(201));
    EXPECT_TRUE(Record().CompletedSteps.empty());
    tutorial->SetTutorType(TutorType::Common);
    EXPECT_FALSE(tutorial->StepIsDone(201));
    // The setter accepts a value outside the enum; it is the lookup of that type's completed steps
    // that throws.
    tutorial->SetTutorType(static_cast<TutorType>(7));
    EXPECT_THROW(tutorial->StepIsDone(201), std::out_of_range);
    // Puts a known type back so that the tear-down does not run with the invalid one.
    tutorial->SetTutorType(TutorType::Common);
}

TEST_F(TutorialControllerTest, StepWithoutObjectMakerIsSkippedWithAnError) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection)};
    AfterFirstMutation();
    // The step's object type has no maker, so the trigger finds a step it cannot show. It logs one
    // error naming the type and leaves 101 undone, without an event or an entry in the record.
    Make(false);
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    EXPECT_FALSE(tutorial->IsPlaying());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CharacterItem"), std::string::npos) << errors[0];
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(completed.empty());
}

TEST_F(TutorialControllerTest, DisposingWhileAStepShowsRecordsNothingAndReleasesTheScreen) {
    MakeWithAStepOnTheCharacterItem();
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    ASSERT_TRUE(tutorial->IsPlaying());
    // Mid fade-in: everything is locked.
    EXPECT_TRUE(overlay->activeSelf());
    // Ends the step without completing it: the lock is lifted, but no event is raised and 101 does
    // not enter the record. The tear-down destroys the same controller later, so destruction after
    // Dispose() is exercised as well.
    tutorial->Dispose();
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(nonGui->activeSelf());
}

TEST_F(TutorialControllerTest, ScriptedStepsWaitForTheirOwnCompletion) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection)};
    AfterFirstMutation();
    Make();
    int doneAtOnce = 0;
    // Step 1 is already in the record, so there is nothing to wait for and the callback runs
    // inside the call.
    tutorial->StartStep(1, [&] { ++doneAtOnce; });
    EXPECT_EQ(doneAtOnce, 1);

    int five = 0;
    int second = 0;
    tutorial->StartStep(5, [&] { ++five; });
    // A second start of a waiting step is refused with an error and its callback is dropped. That
    // is why `second` stays 0 after step 5 completes, while the first caller is still served.
    tutorial->StartStep(5, [&] { ++second; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TutorialController. Step 5 already started!"), std::string::npos);
    // Completing step 4 must not wake the caller waiting on step 5; waits are matched by id.
    tutorial->CompleteStep(4, false);
    EXPECT_EQ(five, 0);
    tutorial->CompleteStep(5, false);
    EXPECT_EQ(five, 1);
    EXPECT_EQ(second, 0);

    // Completing a step twice keeps one copy and says so.
    tutorial->CompleteStep(5, false);
    EXPECT_EQ(std::count(Record().CompletedSteps.begin(), Record().CompletedSteps.end(), 5), 1);
    EXPECT_NE(errors.back().find("step with id = 5 has already been saved previously"),
              std::string::npos);
}

// The session ends while the opening still waits on a scripted step: the wait ends with the
// controller, and the waiting coroutines are freed rather than left holding each other.
TEST_F(TutorialControllerTest, DisposingEndsTheWaitsOfScriptedStepsAndFreesTheirFrames) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection)};
    AfterFirstMutation();
    Make();
    // Lives as a local inside the coroutine, so its destructor runs when the coroutine's frame is
    // destroyed and shows that the frame was really freed.
    struct Freed {
        bool& freed;
        ~Freed() { freed = true; }
    };
    bool freed = false;
    // The lambda is kept in a named variable because its captures live in the lambda object, not
    // in the coroutine's frame. Calling a temporary would leave the suspended coroutine with
    // dangling references.
    auto waiting = [&]() -> tasks::Task<void> {
        Freed flag{freed};
        co_await tutorial->StartStepAsync(5);
    };
    const tasks::Task<void> opening = waiting();
    // Nothing completes step 5, so the coroutine is still suspended after these frames and its
    // local is alive.
    RunFrames(2);
    ASSERT_FALSE(freed);

    tutorial->Dispose();

    // Checked while `opening` is still in scope, so it is Dispose() that freed the frame, not the
    // release of the task. The task does not count as completed, since the code after the wait did
    // not run.
    EXPECT_TRUE(freed);
    EXPECT_FALSE(opening.IsCompleted());
}

// At the session's end the scope disposes the adapter while the scene still stands: the step
// that plays ends and lets go of the scene, so that the pages, which keep the game controller
// and through it the adapter, can go with the scene afterwards without the tutorial reaching
// into objects freed with it.
TEST_F(TutorialControllerTest, TheSessionAdapterEndsTheTutorialBeforeTheSceneGoes) {
    MakeWithAStepOnTheCharacterItem();
    auto adapter = std::make_shared<kestrune::SessionTutorial>(
        nullptr, nullptr, kestrune::SessionTutorial::Windows{});
    // Ownership moves to the adapter and `tutorial` becomes null, so from here on the state is
    // read through the adapter.
    adapter->SetController(std::shared_ptr<TutorialController>(std::move(tutorial)));
    // The adapter takes triggers as plain numbers; 2 is the collection trigger of step 101.
    adapter->ActivateTrigger(2);
    ASSERT_TRUE(adapter->IsPlaying());
    ASSERT_TRUE(nonGui->activeSelf());

    adapter->Dispose();

    EXPECT_FALSE(adapter->IsPlaying());
    EXPECT_FALSE(nonGui->activeSelf());
    EXPECT_EQ(adapter->Controller(), nullptr);
    EXPECT_TRUE(completed.empty());
    // The scene goes, then the last holder of the adapter.
    engine::Object::Destroy(canvas);
    // Clears the fixture's pointer so that nothing uses the destroyed canvas afterwards. The
    // adapter is released last on purpose: its release must not reach for scene objects, as
    // Dispose() has already let go of them.
    canvas = nullptr;
    RunFrames(1);
    adapter.reset();
}

// A new player's first choices hold the level-up pop-ups back: the session's first events come
// meanwhile, and the chain shows the player's level 2 itself.
TEST_F(TutorialControllerTest, TheFirstChoicesHoldLevelUpsBackForTheChain) {
    const auto game = BareGame();
    MakeOver(game.get());
    // The record is empty, so step 1 is still open and starting it sets the block on the game
    // controller. A null callback is allowed.
    tutorial->StartStep(1, nullptr);
    EXPECT_TRUE(game->IsBlockShowLevelUp());

    // A player past the first choices is not held back by them.
    tutorial.reset();
    // Clears the block left by the first half; otherwise the final check could not tell an
    // untouched flag from one that was set again. With 1 and 2 in the record, starting them leaves
    // it false.
    game->SetBlockShowLevelUp(false);
    AfterFirstMutation();
    MakeOver(game.get());
    tutorial->StartStep(1, nullptr);
    tutorial->StartStep(2, nullptr);
    EXPECT_FALSE(game->IsBlockShowLevelUp());
    tutorial.reset();
}

TEST_F(TutorialControllerTest, ResumePointsActOnlyWhereTheChainStopped) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection),
             Step(102, TutorialTrigger::TutorialStepCharacterAdditionalContent, "101"),
             Step(103, TutorialTrigger::TutorialStepShowSelectArenaWindow)};
    // A new player after the first mutation: 4 starts the chain at the collections.
    AfterFirstMutation();
    Make();
    int resumed = 0;
    // Each of the seven points calls back at once so the session can go on, but only point 4 fits
    // this record and starts the chain. The others find that the chain did not stop at their
    // place.
    for (const int point : {4, 18, 19, 10, 13, 15, 16})
        tutorial->StartStep(point, [&] { ++resumed; });
    EXPECT_EQ(resumed, 7);
    EXPECT_TRUE(tutorial->ChainStarted());
    ASSERT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->PlayingStep()->id, 101);
    // When the collections step completes, the card step follows.
    Tap();
    EXPECT_EQ(tutorial->PlayingStep()->id, 102);

    // A player who quit between the collections step and the card step: 18 plays the chain
    // again from the collections step.
    tutorial.reset();
    // The record says 101 is done and 102 is not. Point 18 takes 101 out again, which makes it
    // eligible, and the chain restarts there; points 4 and 19 leave this record alone.
    Record().CompletedSteps = {1, 2, 3, 101};
    Make();
    for (const int point : {4, 18, 19}) tutorial->StartStep(point, nullptr);
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->PlayingStep()->id, 101);
}

// The stage the my-cards tab is prepared for as the first run goes from the bet win to the
// battle row and the bet result's reward.
TEST_F(TutorialControllerTest, TheMyCardsTabIsPreparedForTheStageTheChainHasReached) {
    using T = TutorialTrigger;
    // The bets made, whose step the bet win's follows.
    steps = {Step(104, T::TutorialStepBetScreenMakeNBets),
             Step(105, T::TutorialStepShowFirstBetWinEvent),
             Step(106, T::TutorialStepShowFirstBattleWinEventItem),
             Step(107, T::TutorialStepShowRewardInBetResultWindow)};
    AfterFirstMutation();
    Record().CompletedSteps.push_back(104);
    Make();
    EXPECT_EQ(tutorial->SevenStepTrigger(), std::nullopt) << "nothing done, nothing playing";
    // Each row gives the expected answer during the step and after its tap. Step 105 answers with
    // its own trigger while it plays and with the battle row's once done; 106 gives no stage at
    // all; 107 gives its own only after it has ended.
    const struct {
        T trigger;
        std::optional<T> whilePlaying;
        std::optional<T> afterwards;
    } stages[] = {
        {T::TutorialStepShowFirstBetWinEvent, T::TutorialStepShowFirstBetWinEvent,
         T::TutorialStepShowFirstBattleWinEventItem},
        {T::TutorialStepShowFirstBattleWinEventItem, std::nullopt, std::nullopt},
        {T::TutorialStepShowRewardInBetResultWindow, std::nullopt,
         T::TutorialStepShowRewardInBetResultWindow},
    };
    for (const auto& stage : stages) {
        SCOPED_TRACE(static_cast<int>(stage.trigger));
        tutorial->ActivateTrigger(stage.trigger);
        ASSERT_TRUE(tutorial->IsPlaying());
        EXPECT_EQ(tutorial->SevenStepTrigger(), stage.whilePlaying);
        Tap();
        ASSERT_FALSE(tutorial->IsPlaying());
        EXPECT_EQ(tutorial->SevenStepTrigger(), stage.afterwards);
    }
    // The completed flag overrides the progress: the stage was the bet result's reward a moment
    // ago and is empty now.
    tutorial->SetSevenStepsCompleted(true);
    EXPECT_EQ(tutorial->SevenStepTrigger(), std::nullopt);

    // A later start after the bet win's step, before the battle row's: the bet win again.
    tutorial.reset();
    // The same steps done in one run gave the battle row's stage above, but a new controller
    // answers with the bet win. The answer thus depends on what was played in this run and not on
    // the record alone.
    Record().CompletedSteps = {1, 2, 3, 104, 105};
    Record().SevenStepsCompleted = false;
    Make();
    EXPECT_EQ(tutorial->SevenStepTrigger(), T::TutorialStepShowFirstBetWinEvent);
}

TEST_F(TutorialControllerTest, TheTutorialBetsMultiplierIsLeftWithTheGameController) {
    const auto game = BareGame();
    MakeOver(game.get());
    // -1 is the value before a multiplier has been saved. The controller passes the 3 on to the
    // game controller, which keeps it.
    EXPECT_EQ(game->GetVoteMultiplierAfterClickMultiplyButtonInTutor(), -1);
    tutorial->SaveVoteMultiplier(3);
    EXPECT_EQ(game->GetVoteMultiplierAfterClickMultiplyButtonInTutor(), 3);
    tutorial.reset();
}

TEST_F(TutorialControllerTest, ShowMeHowProgressIsSavedOncePerStepAndCleared) {
    steps = {Step(201, TutorialTrigger::SMHModifyCard_TutorialStepModifyCardSelectModifiers)};
    Make();
    const TutorialTrigger trigger =
        TutorialTrigger::SMHModifyCard_TutorialStepModifyCardSelectModifiers;
    // True while the library has a step for the trigger that is not yet saved under this number.
    // No step here has the collection trigger, so the next answer is false.
    EXPECT_TRUE(tutorial->CheckNeedShowSMH(4, trigger));
    EXPECT_FALSE(tutorial->CheckNeedShowSMH(4, TutorialTrigger::TutorialStepCollection));
    tutorial->SaveStepSMHInData(4, 201);
    // Saving the same step again logs an error and leaves a single entry.
    tutorial->SaveStepSMHInData(4, 201);
    ASSERT_EQ(Record().CompletedStepsShowMeHow.size(), 1u);
    EXPECT_EQ(Record().CompletedStepsShowMeHow[0].CompletedSteps, (std::vector<std::int32_t>{201}));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(tutorial->CheckNeedShowSMH(4, trigger));
    // Progress is kept separately per number: 201 saved under 4 does not count for 3.
    EXPECT_TRUE(tutorial->CheckNeedShowSMH(3, trigger));
    tutorial->ClearSMHData(4);
    EXPECT_TRUE(Record().CompletedStepsShowMeHow.empty());
    EXPECT_TRUE(tutorial->CheckNeedShowSMH(4, trigger));
}

TEST_F(TutorialControllerTest, ScriptedStepThatCannotStartLetsTheSessionGoOn) {
    Make();
    int done = 0;
    // No first-choice screens and no tutorial card in this session: neither step can show.
    tutorial->StartStep(1, [&] { ++done; });
    tutorial->StartStep(3, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(Record().CompletedSteps.empty());
}

TEST_F(TutorialControllerTest, ShowMeHowRunPlaysFromItsFirstTriggerAndEndsOnItsLastStep) {
    const TutorialTrigger first =
        TutorialTrigger::SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets;
    const TutorialTrigger finished = TutorialTrigger::SMHMakeBet_TutorialStepMakeVotesFinished;
    steps = {Step(221, first, "", TutorialObject::CharacterItem, true),
             Step(222, finished, "", TutorialObject::ArenaItem, true)};
    AfterFirstMutation();
    Make();
    // Switches the type to ShowMeHow, keeps 2 as the quest type and fires the run's first trigger,
    // all in one call, so 221 is already playing on return.
    tutorial->RunSMHMakeBet(2);
    EXPECT_EQ(tutorial->CurrentTutorType(), TutorType::ShowMeHow);
    EXPECT_EQ(tutorial->SMHCurrentQuestType(), 2);
    ASSERT_TRUE(tutorial->IsPlaying());
    EXPECT_EQ(tutorial->PlayingStep()->id, 221);
    last->Act();
    EXPECT_TRUE(tutorial->StepIsDone(221));
    // The quests screen activates the last step.
    tutorial->ActivateTrigger(finished);
    ASSERT_TRUE(tutorial->IsPlaying());
    // Ending the step of the finishing trigger closes the run: the type goes back to Common, the
    // quest type to -1, and the run's completed steps are dropped. The saved record is the same as
    // before the run.
    last->Act();
    EXPECT_EQ(tutorial->CurrentTutorType(), TutorType::Common);
    EXPECT_EQ(tutorial->SMHCurrentQuestType(), -1);
    EXPECT_EQ(completed, (std::vector<std::int32_t>{221, 222}));
    // Nothing of the run is left: its steps count as not done in the next run.
    tutorial->SetTutorType(TutorType::ShowMeHow);
    EXPECT_FALSE(tutorial->StepIsDone(221));
    tutorial->SetTutorType(TutorType::Common);
    EXPECT_EQ(Record().CompletedSteps, (std::vector<std::int32_t>{1, 2, 3}));
}

// A step whose view is not on screen (its object controller says so) does not stay playing:
// nothing is locked or recorded, and its trigger plays it again later.
TEST_F(TutorialControllerTest, AStepThatCannotBeShownIsGivenUpAndPlaysAgainLater) {
    steps = {Step(101, TutorialTrigger::TutorialStepCollection, "", TutorialObject::CharacterItem,
                  true)};
    AfterFirstMutation();
    Make();
    // Must be set before the trigger, since the object is made during that call. The step then
    // counts as playing although its object is not ready.
    objectsReady = false;
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    ASSERT_TRUE(tutorial->IsPlaying());
    ASSERT_NE(last, nullptr);
    last->GiveUp();
    RunFrames(3);
    EXPECT_FALSE(tutorial->IsPlaying());
    EXPECT_FALSE(tutorial->StepIsDone(101));
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(nonGui->activeSelf()) << "no locker left up";

    objectsReady = true;
    // The step was not recorded, so the trigger finds it again. A new object is made, ready this
    // time, and `last` points at it.
    tutorial->ActivateTrigger(TutorialTrigger::TutorialStepCollection);
    ASSERT_TRUE(tutorial->IsPlaying());
    last->Act();
    RunFrames(3);
    EXPECT_EQ(completed, std::vector<std::int32_t>{101});
}

TEST_F(TutorialControllerTest, FirstMutationCountdownNeverGoesBelowZeroAndSpeedsUpToNow) {
    AfterFirstMutation();
    Make();
    kestrune::TimeUtil::SetServerTimeDifference(1'800'000'000'000ull);
    // The expected values below are computed from this one reading, so the test does not depend on
    // when it runs.
    const std::int32_t now = kestrune::TimeUtil::GetCachedServerTime();
    kestrune::CharactersData::Character card;
    card.Id = "card-1";
    kestrune::TutorialStep3Controller step3(*tutorial, {}, card);

    // A card that already awaits its mutation needs no request.
    EXPECT_FALSE(step3.IsSelectModificationRequestDone());
    step3.NeedTutorialSelectModificationRequest(true);
    EXPECT_TRUE(step3.IsSelectModificationRequestDone());

    tutorial->SetCompleteStamp(now + 30);
    EXPECT_EQ(step3.GetRemainingTime(), 30);
    // The difference would be -30 here, and 0 is returned instead.
    tutorial->SetCompleteStamp(now - 30);
    EXPECT_EQ(step3.GetRemainingTime(), 0);
    tutorial->SetCompleteStamp(now + 30);
    // Moves the saved stamp from now + 30 to now, which brings the remaining time from 30 to 0.
    step3.SetCompleteStampFull();
    EXPECT_EQ(Record().StepCompleteStamp, now);
    EXPECT_EQ(step3.GetRemainingTime(), 0);
}

TEST_F(TutorialControllerTest, SessionAdapterAnswersTheSeamsInTheirOwnTerms) {
    // A local variable that later owns the controller, so both are gone before the tear-down
    // removes the scene.
    kestrune::SessionTutorial adapter(nullptr, nullptr, {});
    // Before the controller is set: no step plays and every step counts as done.
    EXPECT_FALSE(adapter.IsPlaying());
    EXPECT_TRUE(adapter.StepIsDone(1));
    EXPECT_FALSE(adapter.BetScreen().PlayingStepTrigger().has_value());

    steps = {Step(101, TutorialTrigger::TutorialStepCollection),
             Step(102, TutorialTrigger::TutorialStepCharacterAdditionalContent, "101")};
    AfterFirstMutation();
    Make();
    // Kept because the next line empties `tutorial`; the pointer stays valid while the adapter
    // holds the controller.
    TutorialController* controller = tutorial.get();
    adapter.SetController(std::shared_ptr<TutorialController>(std::move(tutorial)));
    // Translates between trigger numbers and step ids: trigger 2 leads to step 101, and step 102
    // back to 15, the number of its trigger. An unknown step such as 999 gives 0.
    EXPECT_EQ(adapter.GetStepByTypeTriggerId(2), 101);
    EXPECT_EQ(adapter.GetTriggerIdByStepId(102), 15);
    EXPECT_EQ(adapter.GetTriggerIdByStepId(999), 0);
    // The same idle state is told in two ways: the adapter's own call returns 0, while the views
    // for the bet screen and the events return an empty optional.
    EXPECT_EQ(adapter.PlayingStepTrigger(), 0);
    EXPECT_FALSE(adapter.Events().LastFinishedStepTrigger().has_value());
    EXPECT_FALSE(adapter.LastFinishedStepId().has_value());

    adapter.ActivateTrigger(2);
    EXPECT_TRUE(adapter.IsPlaying());
    EXPECT_EQ(adapter.PlayingStep(), 101);
    EXPECT_EQ(adapter.PlayingStepTrigger(), 2);
    EXPECT_EQ(adapter.BetScreen().PlayingStepTrigger(), std::optional<std::int32_t>(2));
    Tap();
    EXPECT_EQ(adapter.Events().LastFinishedStepTrigger(), std::optional<std::int32_t>(2));
    EXPECT_EQ(adapter.LastFinishedStepId(), std::optional<std::int32_t>(101));
    EXPECT_EQ(adapter.LastFinishedStepTrigger(), 2);
    EXPECT_TRUE(adapter.StepIsDone(101));
    // The controller and the interface each have a TutorType of their own, so the adapter has to
    // convert, and both sides are checked.
    EXPECT_EQ(controller->CurrentTutorType(), TutorType::Common);
    EXPECT_EQ(adapter.CurrentTutorType(), kestrune::ITutorialController::TutorType::Common);
}

}  // namespace
}  // namespace uitest
