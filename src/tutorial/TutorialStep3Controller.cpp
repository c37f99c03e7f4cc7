/*
 * Runs the third tutorial step from window to server and back. Start copies the chosen generation
 * from the tutorial controller and opens the mutation window, which then calls back into this
 * object for the selection request, the countdown and the hand. A failed selection is repeated
 * after a pause, and applying the mutation completes the step. Callbacks that can arrive late hold
 * a weak pointer to _alive and do nothing once the controller is destroyed.
 */
#include "tutorial/TutorialStep3Controller.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/TutorialEvent.h"
#include "core/tweens/DOVirtualDbg.h"
#include "player/CharactersController.h"
#include "server/game/GameRequestController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/TutorialSelectModificationResponse.h"
#include "tutorial/TutorialController.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "ui/framework/WindowsManager.h"

#include <utility>
#include <vector>

namespace kestrune {

TutorialStep3Controller::TutorialStep3Controller(TutorialController& tutorialController,
                                                 Services services,
                                                 CharactersData::Character character)
    : _tutorialController(tutorialController), _s(services), _character(std::move(character)) {}

void TutorialStep3Controller::Start() {
    // The copy is what the window and the request use from here on; a generation set on the
    // tutorial controller later is not seen until Start runs again.
    _generation = _tutorialController.GetGeneration();
    if (_s.analytics != nullptr) {
        _s.analytics->LogEvent(TutorialEvent(TutorialStatus::Start, 3, _s.player, _s.settings));
    }
    if (_s.windowsManager == nullptr) return;
    // A generation without modifiers opens the window with an empty list.
    const std::vector<std::int32_t> modifiers =
        _generation.modifiers.value_or(std::vector<std::int32_t>{});
    const std::weak_ptr<int> alive = _alive;
    _s.windowsManager->ShowCharacterMutationProgressTutorial(
        this, _s.characters, _s.screensManager, _character, modifiers,
        [this, alive](const std::string& cardId) {
            if (!alive.expired()) OnApply(cardId);
        });
}

// The step is completed before the collection trigger is activated, so the trigger's chain starts
// with step 3 already recorded.
void TutorialStep3Controller::OnApply(const std::string&) {
    _tutorialController.CompleteStep(3, false);
    _tutorialController.ActivateTrigger(TutorialTrigger::TutorialStepCollection);
}

// A card that already awaits its mutation needs no request, so the step counts as done at once;
// otherwise the flag stays as it is until the server accepts.
void TutorialStep3Controller::NeedTutorialSelectModificationRequest(bool characterNeedApplyUp) {
    if (!characterNeedApplyUp) {
        TutorialSelectModificationRequest(nullptr);
    } else {
        _isDoneTutorialSelectModificationRequest = true;
    }
}

void TutorialStep3Controller::TutorialSelectModificationRequest(std::function<void()> callback) {
    GameRequestController* requests =
        _s.requests != nullptr ? _s.requests : GameRequestController::Instance();
    if (requests == nullptr) return;
    const std::weak_ptr<int> alive = _alive;
    const std::string cardId = _character.Id;
    // Success marks the local card and announces the change before the callback runs, so the
    // callback finds NeedApplyUp already set. Failure calls this method again with the same
    // callback: two failures and then a success make three requests, with a 5 second pause after
    // each failure, and the callback runs once.
    requests->TutorialSelectModificationRequest(
        cardId, _generation.id,
        [this, alive, cardId, callback](const TutorialSelectModificationResponse&) {
            if (alive.expired()) return;
            if (_s.characters != nullptr) {
                if (auto* local = _s.characters->GetLocalCharacter(cardId, true))
                    local->NeedApplyUp = true;
                _s.characters->DispatchDataChanged(cardId);
            }
            if (callback) callback();
            _isDoneTutorialSelectModificationRequest = true;
        },
        [this, alive, callback] {
            // The mutation window waits for this answer: it is asked for again after a pause
            // (a lost connection has its window meanwhile).
            vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
                "TutorialStep3Controller :: TutorialSelectModificationRequest",
                SelectModificationRetryDelay, [this, alive, callback] {
                    if (!alive.expired()) TutorialSelectModificationRequest(callback);
                });
        });
}

std::int32_t TutorialStep3Controller::GetRemainingTime() const {
    return _tutorialController.GetRemainingTime();
}

// The finish time becomes the current cached server time, which leaves nothing to wait for.
void TutorialStep3Controller::SetCompleteStampFull() {
    _tutorialController.SetCompleteStamp(TimeUtil::GetCachedServerTime());
}

void TutorialStep3Controller::ShowTutorHand(engine::RectTransform* rect) {
    _tutorialController.HandTool().ShowHand(rect, TutorialHand::ActionType::Tap);
}

void TutorialStep3Controller::HideTutorHand() { _tutorialController.HandTool().HideHand(); }

}  // namespace kestrune
