/*
 * Plays the library's tutorial steps one at a time and records which are done. A trigger picks the
 * first open step that matches; a step controller loads it, and a process brings in the hider,
 * graphics and bubbles before the final action is tracked. Finishing hides them, releases the step
 * and fires a follow-up trigger; once nothing follows, the chain is recorded under its first step.
 * The playing step controller is the shared state that marks the engine as busy. Dispose ends a
 * running step and cuts off late process callbacks.
 */
#include "tutorial/TutorialController.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/TutorialEvent.h"
#include "content/library/TutorialStepLibrary.h"
#include "core/logging/Debug.h"
#include "core/processes/ConditionalProcess.h"
#include "platform/engine/core/GameObject.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "tutorial/TutorialStep3Controller.h"
#include "tutorial/steps/TutorialStepController.h"
#include "tutorial/steps/TutorialTriggerController.h"
#include "tutorial/steps/TutorialTriggerControllerFactory.h"
#include "tutorial/tools/TutorialBubbleTool.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "tutorial/tools/TutorialHider.h"
#include "tutorial/tools/TutorialInteractionLocker.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/WindowsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;
using vornhald::processes::ConditionalProcess;

// The trace of the step engine; kept at its transitions, written nowhere.
void Log(TutorialController::DebugMode, const std::string&) {}

std::string Id(std::int32_t id) { return std::to_string(id); }

bool Contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Defaulted here, where the tools' headers are included and their types are complete, as
// destroying an owning pointer to them requires.
TutorialController::Tools::Tools() = default;
TutorialController::Tools::~Tools() = default;
TutorialController::Tools::Tools(Tools&&) noexcept = default;
TutorialController::Tools& TutorialController::Tools::operator=(Tools&&) noexcept = default;

// The base class is built before _s, so services.player is read before services is moved from.
// Init comes last because it works on _data, which Load sets.
TutorialController::TutorialController(Services services,
                                       std::vector<ObjectControllerRegistration> objectControllers,
                                       Tools tools)
    : Controller(services.player), _s(std::move(services)) {
    LoadFromPlayer();
    if (_s.windowsManager != nullptr) _s.windowsManager->Services().tutorialController = this;
    Init(std::move(objectControllers), std::move(tools));
}

TutorialController::~TutorialController() { Dispose(); }

// Keeps a pointer into the player's local record, not a copy: changes to CompletedSteps land
// directly in that record, which must outlive its use here.
void TutorialController::Load(ServerData&, LocalData& localData) { _data = &localData.Tutorial; }

void TutorialController::Clear() { _eventsScreen = nullptr; }

// Init -----------------------------------------------------------------------------------------

void TutorialController::Init(std::vector<ObjectControllerRegistration> registrations,
                              Tools tools) {
    // Steps handed in by the caller win over the library. Both ways copy them, so the trigger
    // controllers set up below belong to this controller's own list. With neither source the list
    // is empty and no trigger starts anything.
    if (_s.steps != nullptr) {
        _steps = *_s.steps;
    } else if (TutorialStepLibrary* library = TutorialStepLibrary::Instance()) {
        for (const TutorialStepLibItem* step : library->GetAllActiveSteps())
            _steps.push_back(*step);
    }
    Log(DEBUG_LOG_MODE, "Init version " + Id(TutorialVersion));
    Log(DEBUG_LOG_MODE, ".. step count: " + Id(static_cast<std::int32_t>(_steps.size())));
    // Needs _steps filled and the stored version still unchanged: writing TutorialVersion first
    // would hide an old record from the check.
    CheckVersion();
    _data->Version = TutorialVersion;
    DispatchInternalDataChanged();

    // A tool passed in is used as it is; a missing one is built from the scene, if the services
    // allow it. The same pattern holds for the other three.
    _interactionLocker = std::move(tools.locker);
    if (!_interactionLocker && _s.appContent != nullptr)
        _interactionLocker = std::make_unique<TutorialInteractionLocker>(*_s.appContent);
    // A step that breaks the rules throws out of the constructor. From here on _steps must not
    // grow or be reordered, since _lastFinishedStep and running callbacks hold pointers into it.
    for (TutorialStepLibItem& step : _steps) {
        ValidateStep(step);
        step.InitController(*this, *this);
    }
    _hider = std::move(tools.hider);
    if (!_hider && _s.appContent != nullptr)
        _hider = std::make_unique<TutorialHider>(*_s.appContent, _s.uiScaler);
    _tutorialBubbleTool = std::move(tools.bubbles);
    if (!_tutorialBubbleTool && _s.appContent != nullptr && _s.uiFactory != nullptr)
        _tutorialBubbleTool = std::make_unique<TutorialBubbleTool>(*_s.appContent, *_s.uiFactory);
    _tutorialHandTool = std::move(tools.hand);
    if (!_tutorialHandTool && _s.appContent != nullptr && _s.uiFactory != nullptr)
        _tutorialHandTool = std::make_unique<TutorialHandTool>(*_s.appContent, *_s.uiFactory);
    // The playing code uses these four without null checks, so construction fails here if one is
    // missing. The locker and the hider need the scene content; the bubble and hand tools need the
    // UI factory as well.
    if (!_interactionLocker || !_hider || !_tutorialBubbleTool || !_tutorialHandTool) {
        throw std::invalid_argument(
            "TutorialController: its tools need the scene content and the UI factory");
    }
    BuildObjectControllers(std::move(registrations));
}

void TutorialController::BuildObjectControllers(
    std::vector<ObjectControllerRegistration> registrations) {
    TutorialObjectServices services;
    services.screensManager = _s.screensManager;
    services.windowsManager = _s.windowsManager;
    services.panelsManager = _s.panels;
    services.gameController = _s.gameController;
    services.characters = _s.characters;
    services.events = _s.events;
    services.dailyQuests = _s.dailyQuests;
    services.fixedQuests = _s.fixedQuests;
    services.dungeons = _s.dungeons;
    services.player = _s.player.get();
    services.analytics = _s.analytics;
    services.tutorial = this;
    services.uiFactory = _s.uiFactory;
    services.appContent = _s.appContent;
    // A registration is a callable that adds its controllers to _objectControllers; empty ones are
    // skipped. StartPlaying later turns down a step whose object nobody registered.
    for (const ObjectControllerRegistration& registration : registrations) {
        if (registration) registration(_objectControllers, services);
    }
}

void TutorialController::CheckVersion() {
    // Applies to a record with completed steps but no positive version. Version 0 with step 1 done
    // marks everything done, while version 0 with an empty list is a new player and goes through
    // the tutorial.
    if (_data->Version > 0 || _data->CompletedSteps.empty()) return;
    Log(DEBUG_LOG_MODE,
        "SKIP TUTOR. Prev ver=" + Id(_data->Version) + ", curr ver=" + Id(TutorialVersion));
    // The scripted steps 1 to 3 are marked by number, so they count as done even if the list does
    // not hold them. Forced completion sends no analytics and passes over known ids.
    for (const std::int32_t step : {1, 2, 3}) CompleteStep(step, true);
    for (const TutorialStepLibItem& step : _steps) CompleteStep(step.id, true);
}

// Demands a trigger, a target object in action mode, and otherwise an object or a bubble. A step
// with bubble text, no object and actionMode off passes; the same step without the text throws.
void TutorialController::ValidateStep(const TutorialStepLibItem& step) {
    if (step.trigger.typeId == TutorialTrigger::None)
        throw std::invalid_argument("Tutorial step (id" + Id(step.id) + ") requires a trigger!");
    if (step.actionMode && step.object.typeId == TutorialObject::None) {
        throw std::invalid_argument("Tutorial step (id" + Id(step.id) +
                                    ") requires target object for action!");
    }
    if (step.object.typeId == TutorialObject::None && step.bubble.empty()) {
        throw std::invalid_argument("Tutorial step (id" + Id(step.id) +
                                    ") requires message or target object for show!");
    }
}

std::shared_ptr<TutorialTriggerController> TutorialController::CreateController(
    const TutorialStepLibItem::Trigger& trigger, TutorialController& controller) {
    return TutorialTriggerControllerFactory::CreateController(trigger, controller);
}

// Queries --------------------------------------------------------------------------------------

bool TutorialController::IsPlaying() const { return _playingStepController != nullptr; }

const TutorialStepLibItem* TutorialController::PlayingStep() const {
    // Null also while the step controller exists but has no step loaded yet, as during
    // StartPlaying before Load.
    if (!_playingStepController || !_playingStepController->Step()) return nullptr;
    return &*_playingStepController->Step();
}

const TutorialStepLibItem* TutorialController::LastFinishedStep() const {
    return _lastFinishedStep;
}

void TutorialController::SetLastFinishedStep(const TutorialStepLibItem* step) {
    // Looks the step up by id, so the stored pointer refers to this controller's own list whatever
    // object the caller passed. An unknown id stores null.
    _lastFinishedStep = step != nullptr ? FindStep(step->id) : nullptr;
}

// The reference holds until Dispose, which destroys the tool.
TutorialHandTool& TutorialController::HandTool() { return *_tutorialHandTool; }

TutorialBubbleTool& TutorialController::BubbleTool() { return *_tutorialBubbleTool; }

// The tutor type decides which record counts: the saved list for Common, the in-memory list for
// ShowMeHow. With None nothing counts as done, so a step can be played again.
bool TutorialController::StepIsDone(std::int32_t step) const {
    switch (_currentTutorType) {
        case TutorType::None: return false;
        case TutorType::Common: return Contains(_data->CompletedSteps, step);
        case TutorType::ShowMeHow: return Contains(_SMHCompletedStep, step);
    }
    throw std::out_of_range("TutorialController: tutor type " +
                            Id(static_cast<std::int32_t>(_currentTutorType)));
}

std::int32_t TutorialController::GetStepByTypeTriggerId(TutorialTrigger trigger) const {
    // The first match in list order wins; 0 means that no step has this trigger.
    for (const TutorialStepLibItem& step : _steps)
        if (step.trigger.typeId == trigger) return step.id;
    return 0;
}

TutorialTrigger TutorialController::GetTriggerIdByStepId(std::int32_t id) const {
    const TutorialStepLibItem* step = FindStep(id);
    return step != nullptr ? step->trigger.typeId : TutorialTrigger::None;
}

std::int32_t TutorialController::GetLevel() const { return PlayerController().Level(); }

const TutorialStepLibItem* TutorialController::FindStep(std::int32_t id) const {
    for (const TutorialStepLibItem& step : _steps)
        if (step.id == id) return &step;
    return nullptr;
}

// Playing a step -------------------------------------------------------------------------------

void TutorialController::ActivateTrigger(TutorialTrigger trigger) {
    Log(DEBUG_LOG_MODE, "Trigger: " + Id(static_cast<std::int32_t>(trigger)));
    // A trigger that arrives while a step plays is dropped, not queued.
    if (IsPlaying() || _disposed) return;
    for (const TutorialStepLibItem& step : _steps) {
        if (step.trigger.typeId != trigger) continue;
        // The type alone is not enough: the step's own trigger controller must also allow it now.
        // If steps 21 and 22 share a trigger and 21 is done, 22 is the one that starts.
        if (!step.TriggerController || !step.TriggerController->TestActivationAllowed()) continue;
        if (StepIsDone(step.id)) continue;
        StartPlaying(step);
        // One trigger tries one step: the search ends here even if StartPlaying turned the step
        // down.
        return;
    }
}

void TutorialController::StartPlaying(const TutorialStepLibItem& step) {
    const TutorialObject object = step.object.typeId;
    if (object != TutorialObject::None && !_objectControllers.Has(object)) {
        // The session was built without that object's controllers: the step cannot point at
        // anything, so it does not start and nothing is recorded.
        Debug::LogError("TutorialController: no object controller for " +
                        TutorialObjectControllerFactory::Name(object) + ", step id" + Id(step.id) +
                        " skipped");
        return;
    }
    Log(DEBUG_LOG_MODE, "Start playing step id" + Id(step.id));
    // Sent before loading, so a step that then fails to load has still reported its start.
    LogTutorialEvent(TutorialStatus::Start, step.id);
    if (IsPlaying()) throw std::logic_error("error!");
    // From this line IsPlaying is true and further triggers are dropped until ReleasePlayingStep.
    _playingStepController = std::make_unique<TutorialStepController>(*this, _objectControllers);
    try {
        _playingStepController->Load(step);
    } catch (const std::exception& error) {
        // Without the release a failed load would leave the engine busy for good. The step is not
        // recorded, so a later trigger can try it again.
        Debug::LogError("TutorialController: step id" + Id(step.id) +
                        " not played: " + error.what());
        ReleasePlayingStep();
        return;
    }
    _unavailableSubscription =
        _playingStepController->UnavailableEvent.Subscribe([this] { GiveUpPlayingStep(); });
    // The target may be ready already, in which case it is shown at once; otherwise showing waits
    // for the ready event.
    if (_playingStepController->IsReadyForInteraction()) {
        ShowStepGfx();
    } else {
        _readySubscription =
            _playingStepController->ReadyForInteractionEvent.Subscribe([this] { ShowStepGfx(); });
    }
}

void TutorialController::ShowStepGfx() {
    // Dropped first, so that a repeated ready event cannot show the step twice.
    _readySubscription.Dispose();
    if (!_playingStepController) return;
    // Stays on while the graphics come in; the completion below releases it.
    _interactionLocker->Activate();
    TutorialStepController& stepController = *_playingStepController;
    auto process = std::make_shared<ConditionalProcess>(false, "TutorialShowStep");
    std::shared_ptr<vornhald::processes::IConditionalItem> hider;
    if (stepController.NeedsHider()) {
        hider = process->AddAsyncAction([this](std::function<void()> done) {
            _hider->Show(_playingStepController->EnumerateHolesForHider(), std::move(done));
        });
    }
    auto gfx = process->AddAsyncAction(
        [this](std::function<void()> done) { _playingStepController->ShowGfx(std::move(done)); });
    // With a hider, the graphics and the bubbles both wait until it is shown, but not for each
    // other. Without one they start right away.
    if (hider) gfx->AddRequirements({hider});
    if (stepController.NeedsTextBubbles()) {
        auto bubbles = process->AddAsyncAction([this](std::function<void()> done) {
            _playingStepController->ShowTextBubbles(std::move(done));
        });
        if (hider) bubbles->AddRequirements({hider});
    }
    _currentGfxProcess = process;
    // The process may complete after Dispose. The callback tests this token before it touches a
    // member, because the controller may be gone by then.
    const std::weak_ptr<int> alive = _alive;
    process->Execute([this, alive] {
        if (alive.expired() || !_playingStepController) return;
        _currentGfxProcess.reset();
        // The full lock of the showing phase ends here. A step that needs a lock gets a new one
        // that leaves out the objects its action uses.
        _interactionLocker->Deactivate();
        if (_playingStepController->NeedsInteractionLocker()) ActivateLockerForStep();
        // Subscribed before tracking starts, so an action that counts as done immediately is not
        // missed.
        _finalizeSubscription = _playingStepController->FinalizeActionDoneEvent.Subscribe(
            [this] { FinishStepPlaying(); });
        _playingStepController->StartFinalizeActionTracking();
    });
}

void TutorialController::ActivateLockerForStep() {
    // The exclusions go in before the locker is activated. Null entries are skipped, so a step may
    // list an object that is not there.
    for (engine::GameObject* object :
         _playingStepController->EnumerateNeededGuiObjectsForAction()) {
        if (object == nullptr) continue;
        Log(DEBUG_LOG_MODE, ".... excluding gui object: " + object->name());
        _interactionLocker->AddExcludedGuiObject(object);
    }
    if (_playingStepController->NeedsNonGuiAreaInteraction())
        _interactionLocker->SetNonGuiAreaExcluded();
    _interactionLocker->Activate();
}

void TutorialController::FinishStepPlaying() {
    // The subscription is dropped just below, so a second call during the hiding ends here.
    if (!_playingStepController || !_finalizeSubscription.IsActive()) return;
    // Taken from _steps because the completion uses the pointer after the step controller may be
    // released.
    const TutorialStepLibItem* step = FindStep(_playingStepController->Step()->id);
    Log(DEBUG_LOG_MODE, "Finish playing step id" + Id(step->id));
    _finalizeSubscription.Dispose();
    _playingStepController->TryStopFinalizeActionTracking();
    _interactionLocker->Deactivate();
    _interactionLocker->Activate();
    auto process = std::make_shared<ConditionalProcess>(false, "TutorialHideStep");
    auto bubbles = process->AddAsyncAction(
        [this](std::function<void()> done) { TryHideTextBubbles(std::move(done)); });
    auto gfx = process->AddSyncAction([this] { _playingStepController->TryHideGfx(); });
    auto hider = process->AddSyncAction([this] { _hider->TryHide(); });
    // The hider goes last, once the bubbles and the graphics are gone.
    hider->AddRequirements({bubbles, gfx});
    _currentGfxProcess = process;
    const std::weak_ptr<int> alive = _alive;
    process->Execute([this, alive, step] {
        if (alive.expired()) return;
        _currentGfxProcess.reset();
        _interactionLocker->Deactivate();
        // Set before the trigger below is raised, and read by SaveChainCompletion.
        _lastFinishedStep = step;
        // Must come before ActivateTrigger, which ignores triggers while a step is playing.
        ReleasePlayingStep();
        ActivateTrigger(TutorialTrigger::TutorialStepFinished);
        // If a follow-up step has started, the chain goes on and nothing is recorded yet. A chain
        // broken off before its last step therefore stays open.
        if (!IsPlaying()) SaveChainCompletion();
    });
}

void TutorialController::SaveChainCompletion() {
    // The chain is recorded under its first step alone. If step 12 follows 11 and 11 has a trigger
    // of another kind, finishing 12 records 11.
    const TutorialStepLibItem& initial = FindInitialStep(*_lastFinishedStep);
    switch (_currentTutorType) {
        case TutorType::None: return;
        case TutorType::ShowMeHow:
            Log(DEBUG_LOG_MODE,
                "Save step chain complete from id: " + Id(initial.id) + " Show Me How");
            CompleteStepSMH(initial.id);
            return;
        case TutorType::Common:
            Log(DEBUG_LOG_MODE, "Save step chain complete from id: " + Id(initial.id));
            CompleteStep(initial.id, false);
            return;
    }
    throw std::out_of_range("TutorialController: tutor type " +
                            Id(static_cast<std::int32_t>(_currentTutorType)));
}

const TutorialStepLibItem& TutorialController::FindInitialStep(
    const TutorialStepLibItem& step) const {
    const TutorialStepLibItem* current = &step;
    int moves = 0;
    // Walks back through the steps: params of a TutorialStepFinished trigger holds the id of the
    // step before. The walk ends at the first step with another trigger.
    while (current->trigger.typeId == TutorialTrigger::TutorialStepFinished) {
        // Steps that trigger each other in a ring would loop forever; the 1001st move throws
        // instead.
        if (++moves > 1000) throw std::runtime_error("cyclic step triggering detected!");
        std::int32_t previous = 0;
        try {
            // Text that does not begin with a number, or a number out of range, makes stoi throw,
            // which is reported as a runtime_error like an unknown id.
            previous = std::stoi(current->trigger.params);
        } catch (const std::exception&) {
            throw std::runtime_error("unexpected error!");
        }
        current = FindStep(previous);
        if (current == nullptr) throw std::runtime_error("unexpected error!");
    }
    return *current;
}

// Recording ------------------------------------------------------------------------------------

void TutorialController::CompleteStep(std::int32_t step, bool force) {
    const bool known = Contains(_data->CompletedSteps, step);
    // Forced completion may be repeated freely: a known id ends here with no event and no save. An
    // unforced repeat is logged as an error but still reports, raises the event and saves; it just
    // adds no duplicate.
    if (known && force) return;
    if (known) {
        Debug::LogError("step with id = " + Id(step) + " has already been saved previously");
    }
    Log(DEBUG_LOG_MODE, "complete step=" + Id(step));
    if (!force) LogTutorialEvent(TutorialStatus::Complete, step);
    if (!known) _data->CompletedSteps.push_back(step);
    OnStepCompleted.Raise(step);
    DispatchInternalDataChanged();
    // Saved at once, after the list has changed, so that the new step is part of what is saved.
    PlayerController().ForceSaveData();
}

void TutorialController::CompleteStepSMH(std::int32_t step) {
    // Show Me How progress stays in memory: neither the local record nor the save is touched, but
    // listeners get the same event as for a normal step.
    if (Contains(_SMHCompletedStep, step)) {
        Debug::LogError("step with id = " + Id(step) +
                        " has already been saved previously in temp data");
    } else {
        _SMHCompletedStep.push_back(step);
    }
    Log(DEBUG_LOG_MODE, "complete step=" + Id(step) + " Show Me How");
    OnStepCompleted.Raise(step);
}

void TutorialController::AddStep(std::int32_t step) {
    // A quiet way to record a step: unlike CompleteStep it raises no event, sends no analytics and
    // forces no save.
    if (_currentTutorType != TutorType::Common || Contains(_data->CompletedSteps, step)) return;
    _data->CompletedSteps.push_back(step);
    DispatchInternalDataChanged();
}

void TutorialController::RemoteStep(std::int32_t step) {
    // Takes a step out of the saved list, so that StepIsDone reports it as open again. An id that
    // is not in the list changes nothing.
    if (_currentTutorType != TutorType::Common) return;
    auto& steps = _data->CompletedSteps;
    const auto found = std::find(steps.begin(), steps.end(), step);
    if (found == steps.end()) return;
    steps.erase(found);
    DispatchInternalDataChanged();
}

void TutorialController::CheckIsPlatformIdWasRestored() {
    // A player whose platform id was restored skips the tutorial. Calling this again is harmless,
    // because forced completion passes over known steps.
    if (!PlayerController().IsPlatformIdRestored) return;
    for (const std::int32_t step : {1, 2, 3}) CompleteStep(step, true);
    for (const TutorialStepLibItem& step : _steps) CompleteStep(step.id, true);
}

void TutorialController::DataChanged() { DispatchInternalDataChanged(); }

void TutorialController::LogTutorialEvent(TutorialStatus status, std::int32_t step) const {
    if (_s.analytics == nullptr) return;
    _s.analytics->LogEvent(TutorialEvent(status, step, _s.player.get(), _s.settings));
}

// Tools ----------------------------------------------------------------------------------------

void TutorialController::TryHideTextBubbles(std::function<void()> onDone) {
    _tutorialBubbleTool->HideBubbles(std::move(onDone));
}

void TutorialController::TryDeactivateInteractionLocker() { _interactionLocker->Deactivate(); }

// Clears the tutorial's layer and overlay out of the way without ending the step: the playing
// controller stays, and EnableHiderOnDisconnection brings them back.
void TutorialController::DisableHiderOnDisconnection() {
    _interactionLocker->Deactivate();
    if (_s.appContent == nullptr) return;
    if (engine::Transform* layer = _s.appContent->Layer()) layer->gameObject()->SetActive(false);
    if (engine::GameObject* overlay = _s.appContent->Hider()) overlay->SetActive(false);
}

void TutorialController::EnableHiderOnDisconnection() {
    // The exclusions are collected anew from the playing step. Without one the locker stays off
    // and just the layer and overlay return.
    if (_playingStepController) ActivateLockerForStep();
    if (_s.appContent == nullptr) return;
    if (engine::Transform* layer = _s.appContent->Layer()) layer->gameObject()->SetActive(true);
    if (engine::GameObject* overlay = _s.appContent->Hider()) overlay->SetActive(true);
}

void TutorialController::AutoDispatchFinalInCurrentStep() {
    if (_playingStepController) _playingStepController->AutoDispatchFinalizeActionDone();
}

// Abort and disposal ---------------------------------------------------------------------------

void TutorialController::ForceAbortPlaying() { AbortPlaying(); }

void TutorialController::AbortPlaying() {
    // With nothing playing there is no abort, and OnAbortCompleted is not raised.
    if (!_playingStepController) return;
    Log(DEBUG_LOG_MODE, "Abort playing step id" + Id(_playingStepController->Step()->id));
    // A showing or hiding still under way must stop first, or two processes would work on the same
    // step.
    KillCurrentProcess();
    // With both subscriptions gone, neither a ready event nor a finished action can move the step
    // on while it is being hidden.
    _readySubscription.Dispose();
    _finalizeSubscription.Dispose();
    _interactionLocker->Deactivate();
    _interactionLocker->Activate();
    auto process = std::make_shared<ConditionalProcess>(false, "TutorialAbortStep");
    auto bubbles = process->AddAsyncAction(
        [this](std::function<void()> done) { TryHideTextBubbles(std::move(done)); });
    auto gfx = process->AddSyncAction([this] { _playingStepController->TryHideGfx(); });
    auto hand = process->AddSyncAction([this] { _tutorialHandTool->HideHand(); });
    auto hider = process->AddSyncAction([this] { _hider->TryHide(); });
    // The step controller is kept until the hiding ends, since the actions above use it; until
    // then IsPlaying stays true.
    hider->AddRequirements({bubbles, gfx, hand});
    _currentGfxProcess = process;
    const std::weak_ptr<int> alive = _alive;
    process->Execute([this, alive] {
        if (alive.expired()) return;
        _currentGfxProcess.reset();
        _interactionLocker->Deactivate();
        if (_playingStepController) _playingStepController->Abort();
        ReleasePlayingStep();
        // Raised after the release, so a listener may start another step. The aborted step is not
        // recorded.
        OnAbortCompleted.Raise();
    });
}

void TutorialController::GiveUpPlayingStep() {
    if (!_playingStepController) return;
    Log(DEBUG_LOG_MODE,
        "Give up step id" + Id(_playingStepController->Step()->id) + ": its view is not on screen");
    // Dropped before the abort, so that a repeat of the event during the hiding does not begin it
    // again.
    _unavailableSubscription.Dispose();
    AbortPlaying();
}

void TutorialController::KillCurrentProcess() {
    if (!_currentGfxProcess) return;
    // Moved out first: the member is already empty if the kill leads back here, and the local
    // pointer keeps the process alive through the kill.
    std::shared_ptr<vornhald::processes::Process> process = std::move(_currentGfxProcess);
    process->KillIfIncomplete();
}

void TutorialController::ReleasePlayingStep() {
    _readySubscription.Dispose();
    _unavailableSubscription.Dispose();
    _finalizeSubscription.Dispose();
    if (!_playingStepController) return;
    // Kept until the next release: this may run inside one of the step controller's events.
    _releasedStepController = std::move(_playingStepController);
    // The member is empty by now, so code run by this call sees that no step is playing.
    _releasedStepController->Dispose();
}

void TutorialController::Dispose() {
    if (_disposed) return;
    KillCurrentProcess();
    AbortPlaying();
    // AbortPlaying starts a hiding process of its own, which may still wait for the bubbles; it is
    // cut short here.
    KillCurrentProcess();
    // A hiding cut short leaves the step behind: it goes without its hide.
    if (_playingStepController) {
        _playingStepController->Abort();
        ReleasePlayingStep();
    }
    // Triggers are refused from here on, so the code run by the teardown below cannot start a
    // step.
    _disposed = true;
    // The windows manager holds a plain pointer to this controller, set in the constructor.
    if (_s.windowsManager != nullptr) _s.windowsManager->Services().tutorialController = nullptr;
    _releasedStepController.reset();
    _step3.reset();
    _stepWaits.clear();
    // The scripted steps still waited on never complete: their waits end with their callbacks
    // (taken out first, since ending a wait may run code that reaches this controller).
    { const auto waiting = std::exchange(_stepDoneCallback, {}); }
    _afterCollectionStep.Dispose();
    _eventsAnswer.Dispose();
    _smhCompletion.Dispose();
    if (_interactionLocker) _interactionLocker->Dispose();
    _interactionLocker.reset();
    if (_tutorialBubbleTool) _tutorialBubbleTool->Dispose();
    _tutorialBubbleTool.reset();
    if (_tutorialHandTool) _tutorialHandTool->Dispose();
    _tutorialHandTool.reset();
    if (_hider) _hider->Dispose();
    _hider.reset();
    // Points into _steps, so it is cleared before the list.
    _lastFinishedStep = nullptr;
    _steps.clear();
    OnStepCompleted.Clear();
    OnAbortCompleted.Clear();
    OnShowMeHowQuest.Clear();
    // Expires the tokens held by process completions: one that arrives later returns without
    // touching this object.
    _alive.reset();
    Clear();
}

}  // namespace kestrune
