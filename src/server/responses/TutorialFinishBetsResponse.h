#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The answer of "tutorial.finishBets".
struct TutorialFinishBetsResponse {
    bool tutorialBetComplete = false;
};

JSON_FIELDS(TutorialFinishBetsResponse, tutorialBetComplete)

}  // namespace kestrune
