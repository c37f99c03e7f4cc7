/*
 * Allows a trigger when the most recently finished step has the id read from the trigger
 * parameter. Init has to run before the test, as it supplies that id.
 */
#include "tutorial/steps/TutorialStepFinishedTriggerController.h"

#include "content/library/TutorialStepLibItem.h"
#include "tutorial/steps/ITutorialTriggerRules.h"

#include <charconv>
#include <stdexcept>

namespace kestrune {

TutorialStepFinishedTriggerController::TutorialStepFinishedTriggerController(
    ITutorialTriggerRules& rules)
    : _tutorialController(rules) {}

void TutorialStepFinishedTriggerController::Init(const std::string& triggerParams) {
    const char* begin = triggerParams.data();
    const char* end = begin + triggerParams.size();
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12a" parses as 12 but stops at the "a", so it is rejected.
    if (triggerParams.empty() || error != std::errc{} || stop != end) {
        throw std::invalid_argument("trigger params parsing error!");
    }
    _finishedStepId = value;
}

bool TutorialStepFinishedTriggerController::TestActivationAllowed() const {
    const TutorialStepLibItem* last = _tutorialController.LastFinishedStep();
    // Null means no last finished step, so nothing is allowed.
    return last != nullptr && last->id == _finishedStepId;
}

}  // namespace kestrune
