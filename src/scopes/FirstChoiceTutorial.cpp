/*
 * Passes the first-choice pages' calls on to the tutorial controller. The controller is fetched
 * from SessionTutorial on each call and never kept, so one that appears after construction is
 * picked up.
 */
#include "scopes/FirstChoiceTutorial.h"

#include "scopes/SessionTutorial.h"
#include "tutorial/TutorialController.h"

namespace kestrune {

TutorialHandTool* FirstChoiceTutorial::HandTool() {
    TutorialController* controller = _tutorial ? _tutorial->Controller().get() : nullptr;
    // The caller gets a borrowed pointer, which it must check for null and must not delete.
    return controller != nullptr ? &controller->HandTool() : nullptr;
}

void FirstChoiceTutorial::SetCharacter(const std::string& characterId) {
    if (_tutorial && _tutorial->Controller()) _tutorial->Controller()->SetCharacter(characterId);
}

std::string FirstChoiceTutorial::GetCharacter() const {
    // An empty string stands for a missing controller, so callers can't tell that case from a
    // controller that returns an empty id.
    return _tutorial && _tutorial->Controller() ? _tutorial->Controller()->GetCharacter()
                                                : std::string();
}

void FirstChoiceTutorial::SetGeneration(const ResponseGeneration& generation) {
    if (_tutorial && _tutorial->Controller()) _tutorial->Controller()->SetGeneration(generation);
}

void FirstChoiceTutorial::SetCompleteStamp(std::int32_t stamp) {
    if (_tutorial && _tutorial->Controller()) _tutorial->Controller()->SetCompleteStamp(stamp);
}

void FirstChoiceTutorial::CompleteStep(std::int32_t step, bool force) {
    if (_tutorial && _tutorial->Controller()) _tutorial->Controller()->CompleteStep(step, force);
}

}  // namespace kestrune
