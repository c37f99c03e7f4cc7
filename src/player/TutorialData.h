#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseGeneration.h"

namespace kestrune {

// The tutorial's progress, kept in the local record until the tutorial's own subsystem takes it
// over. A new record has empty lists.
struct TutorialData {
    struct ShowMeHowSteps {
        std::int32_t QuestLibId = 0;
        std::int32_t QuestType = 0;
        std::vector<std::int32_t> CompletedSteps;
    };

    std::int32_t Version = 0;
    std::string CharacterId;
    std::string BattleId;
    std::int32_t PlacedBets = 0;
    ResponseGeneration Generation;
    ResponseEvent ResponseEventBattle;
    std::string FirstBetWinId;
    std::int32_t StepCompleteStamp = 0;
    std::vector<std::int32_t> CompletedSteps;
    std::vector<ShowMeHowSteps> CompletedStepsShowMeHow;
    bool SevenStepsCompleted = false;
    std::int32_t SelectedArenaId = -1;
};

JSON_FIELDS(TutorialData::ShowMeHowSteps, QuestLibId, QuestType, CompletedSteps)
JSON_FIELDS(TutorialData, Version, CharacterId, BattleId, PlacedBets, Generation,
            ResponseEventBattle, FirstBetWinId, StepCompleteStamp, CompletedSteps,
            CompletedStepsShowMeHow, SevenStepsCompleted, SelectedArenaId)

}  // namespace kestrune
