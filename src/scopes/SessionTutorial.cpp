/*
 * Forwards tutorial questions and commands from many interfaces to one tutorial controller, which
 * arrives after construction through SetController. Until then each call has a fixed answer,
 * chosen so that callers behave as if no tutorial were running. SetController also registers the
 * adapter with the windows manager, and the destructor takes that registration back. Two nested
 * seams share the adapter's state through a reference to it and differ mainly in answering "none"
 * with an empty optional instead of 0.
 */
#include "scopes/SessionTutorial.h"

#include "player/GameController.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"

#include <utility>

namespace kestrune {
namespace {

// Triggers cross the interfaces as plain numbers and become the enumeration only at the
// controller. Neither cast checks that the number names a known trigger.
TutorialTrigger Trigger(std::int32_t value) { return static_cast<TutorialTrigger>(value); }
std::int32_t Number(TutorialTrigger trigger) { return static_cast<std::int32_t>(trigger); }

}  // namespace

SessionTutorial::SessionTutorial(std::shared_ptr<ui::ScreensManager> screens, GameController* game,
                                 Windows windows)
    : _screens(std::move(screens)), _game(game), _windows(std::move(windows)) {}

SessionTutorial::~SessionTutorial() {
    ui::WindowsManager* manager = _windows.manager.get();
    // Without a controller SetController registered nothing, so there is nothing to take back.
    if (manager == nullptr || !_controller) return;
    // The windows manager outlives the session: it forgets this session's tutorial.
    manager->SetTutorialHider(nullptr);
    // The factory and audio are passed again because one call sets all three; only the tutorial is
    // cleared, and the reward windows keep the other two.
    manager->SetRewardWindowServices(_windows.rewardUiFactory, _windows.appAudio, nullptr);
    manager->SetBetResultTutorial(nullptr);
    manager->SetArenaTutorial(nullptr);
    manager->MutationShowMeHowTutorial = nullptr;
    manager->SetDungeonTutorial(nullptr);
}

// The controller is stored before the manager learns of this adapter, so a window that calls back
// at once already reaches the real controller. The raw `this` pointers handed over here stay valid
// only because the destructor clears them.
void SessionTutorial::SetController(std::shared_ptr<TutorialController> controller) {
    _controller = std::move(controller);
    ui::WindowsManager* manager = _windows.manager.get();
    if (manager == nullptr || !_controller) return;
    manager->SetTutorialHider(this);
    manager->SetRewardWindowServices(_windows.rewardUiFactory, _windows.appAudio, &Rewards());
    manager->SetBetResultTutorial(this);
    manager->SetArenaTutorial(this);
    manager->MutationShowMeHowTutorial = this;
    manager->SetDungeonTutorial(this);
}

bool SessionTutorial::IsPlaying() const { return _controller && _controller->IsPlaying(); }

// With no controller each step counts as done, so code that waits for a step is not held up.
// IsPlaying answers false and IsSevenStepsCompleted true for the same effect.
bool SessionTutorial::StepIsDone(std::int32_t step) const {
    return !_controller || _controller->StepIsDone(step);
}

std::int32_t SessionTutorial::GetStepByTypeTriggerId(std::int32_t trigger) const {
    return _controller ? _controller->GetStepByTypeTriggerId(Trigger(trigger)) : 0;
}

std::int32_t SessionTutorial::GetTriggerIdByStepId(std::int32_t step) const {
    return _controller ? Number(_controller->GetTriggerIdByStepId(step)) : 0;
}

// Returns a reference to whichever event applies now. A subscription made before SetController
// sits on _noSteps, which this class never raises, and does not move to the controller's event
// later; subscribe after the controller is set.
vornhald::Event<std::int32_t>& SessionTutorial::OnStepCompleted() {
    return _controller ? _controller->OnStepCompleted : _noSteps;
}

SessionTutorial::TutorType SessionTutorial::CurrentTutorType() const {
    if (!_controller) return TutorType::Common;
    // Converted by number, so the two TutorType enumerations must keep matching values.
    return static_cast<TutorType>(_controller->CurrentTutorType());
}

// Gives the trigger of the playing step, not its id; PlayingStep gives the id. Both answer 0 when
// there is no step, so 0 cannot be told apart from a real value of 0.
std::int32_t SessionTutorial::PlayingStepTrigger() const {
    const TutorialStepLibItem* step = _controller ? _controller->PlayingStep() : nullptr;
    return step != nullptr ? Number(step->trigger.typeId) : 0;
}

std::int32_t SessionTutorial::LastFinishedStepTrigger() const {
    const TutorialStepLibItem* step = _controller ? _controller->LastFinishedStep() : nullptr;
    return step != nullptr ? Number(step->trigger.typeId) : 0;
}

void SessionTutorial::ActivateTrigger(std::int32_t trigger) {
    if (_controller) _controller->ActivateTrigger(Trigger(trigger));
}

void SessionTutorial::ClearSMHData(std::int32_t questType) {
    if (_controller) _controller->ClearSMHData(questType);
}

// Here "no finished step" is an empty optional, so a step whose id is 0 would still be reported as
// finished.
std::optional<std::int32_t> SessionTutorial::LastFinishedStepId() const {
    const TutorialStepLibItem* step = _controller ? _controller->LastFinishedStep() : nullptr;
    if (step == nullptr) return std::nullopt;
    return step->id;
}

bool SessionTutorial::ChainStarted() const { return _controller && _controller->ChainStarted(); }

// Without a controller the task finishes without starting anything, so awaiting it does not hang.
tasks::Task<void> SessionTutorial::StartStepAsync(std::int32_t step) {
    if (!_controller) co_return;
    co_await _controller->StartStepAsync(step);
}

bool SessionTutorial::IsSevenStepsCompleted() const {
    return !_controller || _controller->IsSevenStepsCompleted();
}

void SessionTutorial::SetSevenStepsCompleted(bool complete) {
    if (_controller) _controller->SetSevenStepsCompleted(complete);
}

void SessionTutorial::ShowNextStepByTriggerId() {
    if (_controller) _controller->ShowNextStepByTriggerId();
}

std::string SessionTutorial::GetCharacter() const {
    return _controller ? _controller->GetCharacter() : std::string();
}

void SessionTutorial::SetCharacter(const std::string& id) {
    if (_controller) _controller->SetCharacter(id);
}

void SessionTutorial::SetSelectedArenaId(std::int32_t id) {
    if (_controller) _controller->SetSelectedArenaId(id);
}

void SessionTutorial::SetBattleId(const std::string& id) {
    if (_controller) _controller->SetBattleId(id);
}

std::int32_t SessionTutorial::PlayingStep() const {
    const TutorialStepLibItem* step = _controller ? _controller->PlayingStep() : nullptr;
    return step != nullptr ? step->id : 0;
}

std::int32_t SessionTutorial::SMHCurrentQuestType() const {
    // "None" is -1 here, not 0 as in the step and trigger getters, so a quest type of 0 remains
    // distinguishable.
    return _controller ? _controller->SMHCurrentQuestType() : -1;
}

void SessionTutorial::SMHDropReady(ui::FixedQuestItem* questItem) {
    if (_controller) _controller->SMHDropReady(questItem);
}

bool SessionTutorial::CheckNeedShowSMH(std::int32_t questType, std::int32_t triggerId) {
    return _controller && _controller->CheckNeedShowSMH(questType, Trigger(triggerId));
}

void SessionTutorial::RunSMHMakeBet(std::int32_t questType) {
    if (_controller) _controller->RunSMHMakeBet(questType);
}

void SessionTutorial::RunSMHSendCardToBattle(std::int32_t questType) {
    if (_controller) _controller->RunSMHSendCardToBattle(questType);
}

void SessionTutorial::RunSMHModifyCard(std::int32_t questType) {
    if (_controller) _controller->RunSMHModifyCard(questType);
}

void SessionTutorial::RunSMHDungeon(std::int32_t questType) {
    if (_controller) _controller->RunSMHDungeon(questType);
}

void SessionTutorial::LockShowNews() {
    if (_controller) _controller->LockShowNews();
}

void SessionTutorial::LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) {
    if (_controller) _controller->LogSMHModifyCard(place, status);
}

void SessionTutorial::DisableHiderOnDisconnection() {
    if (_controller) _controller->DisableHiderOnDisconnection();
}

void SessionTutorial::EnableHiderOnDisconnection() {
    if (_controller) _controller->EnableHiderOnDisconnection();
}

// Uses the screens manager alone, so it works even before SetController has run; the controller's
// absence does not matter.
void SessionTutorial::SwitchToFirstCharacterChoice() {
    if (_screens) _screens->SwitchToTutorial1(ui::SlideDirection::Left);
}

void SessionTutorial::SwitchToFirstModificationChoice() {
    if (_screens) _screens->SwitchToTutorial2(ui::SlideDirection::Left);
}

std::optional<std::int32_t> SessionTutorial::BetScreenSeam::PlayingStepTrigger() const {
    // IsPlaying is asked first because the owner's getter would turn "nothing playing" into 0.
    // While a tutorial plays but has no current step, the result is an optional holding 0, not an
    // empty one.
    if (!_owner.IsPlaying()) return std::nullopt;
    return _owner.PlayingStepTrigger();
}

std::int32_t SessionTutorial::BetScreenSeam::GetPlacedBets() const {
    return _owner._controller ? _owner._controller->GetPlacedBets() : 0;
}

std::optional<std::int32_t> SessionTutorial::EventsSeam::LastFinishedStepTrigger() const {
    const auto& controller = _owner._controller;
    // Reads the controller directly instead of the owner's method of the same name, which returns
    // 0 for a missing step and would lose the difference between "none" and trigger 0.
    const TutorialStepLibItem* step = controller ? controller->LastFinishedStep() : nullptr;
    if (step == nullptr) return std::nullopt;
    return Number(step->trigger.typeId);
}

void SessionTutorial::EventsSeam::PrepareDataForSevenStep() {
    if (_owner._controller) _owner._controller->PrepareDataForSevenStep();
}

std::string SessionTutorial::EventsSeam::GetBattleId() const {
    return _owner._controller ? _owner._controller->GetBattleId() : std::string();
}

std::optional<kestrune::ResponseEvent> SessionTutorial::EventsSeam::GetResponseEventBattle() const {
    if (!_owner._controller) return std::nullopt;
    // The controller hands out a plain record, so "nothing stored" has to be recognised by its
    // contents. Both signs are needed: an event with an empty targetId but with cards is still
    // returned. The caller gets a copy, so changing it does not touch the stored one.
    const ResponseEvent& stored = _owner._controller->GetResponseEventBattle();
    // A record that never held the battle's event keeps the empty default.
    if (stored.targetId.empty() && !stored.cards) return std::nullopt;
    return stored;
}

void SessionTutorial::EventsSeam::SetResponseEventBattle(
    const kestrune::ResponseEvent& responseEvent) {
    if (_owner._controller) _owner._controller->SetResponseEventBattle(responseEvent);
}

void SessionTutorial::EventsSeam::ResetShowDataLevelUpTutor() {
    // The one seam call that goes to the game controller, so it works without a tutorial
    // controller. The pointer is not owned.
    if (_owner._game) _owner._game->ResetShowDataLevelUpTutor();
}

}  // namespace kestrune
