/*
 * Lets trigger rules that take no parameter skip overriding Init.
 */
#include "tutorial/steps/TutorialTriggerController.h"

namespace kestrune {

void TutorialTriggerController::Init(const std::string&) {}

}  // namespace kestrune
