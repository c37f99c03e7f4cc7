#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseGeneration.h"

namespace kestrune {

// The tutorial's part of the local record: the format version, the completed first-run steps,
// what the first-run chain carries across sessions (chosen card and generation, the first
// mutation's countdown, the tutorial battle and bets) and the saved progress of show-me-how
// scenarios. The tutorial controller holds it by reference and changes it in place; the player
// model saves it with the rest of the local record, field names as keys.
struct TutorialData {
    // The progress of one show-me-how scenario, one entry per fixed-quest type.
    struct ShowMeHowData {
        // Stored with the record; the client neither sets nor reads it.
        std::int32_t QuestLibId = 0;
        std::int32_t QuestType = 0;
        std::vector<std::int32_t> CompletedSteps;

        ShowMeHowData() = default;
        explicit ShowMeHowData(std::int32_t questType) : QuestType(questType) {}

        // Appends the step unless the list holds it already.
        void AddCompletedStep(std::int32_t step) {
            if (std::find(CompletedSteps.begin(), CompletedSteps.end(), step) ==
                CompletedSteps.end()) {
                CompletedSteps.push_back(step);
            }
        }
    };
    // The name records made before the tutorial existed used.
    using ShowMeHowSteps = ShowMeHowData;

    // Written as 1 by the controller on every start; 0 with completed steps marks an old record.
    std::int32_t Version = 0;
    std::string CharacterId;
    std::string BattleId;
    std::int32_t PlacedBets = 0;
    ResponseGeneration Generation;
    ResponseEvent ResponseEventBattle;
    // The battle of the first accepted tutorial bet; written once, never read.
    std::string FirstBetWinId;
    // Server time in seconds at which the first mutation completes.
    std::int32_t StepCompleteStamp = 0;
    std::vector<std::int32_t> CompletedSteps;
    std::vector<ShowMeHowData> CompletedStepsShowMeHow;
    bool SevenStepsCompleted = false;
    std::int32_t SelectedArenaId = -1;

    // Takes the source's values but the generation and the countdown stamp, which keep their
    // own; the lists become new lists with the source's elements. Copying from itself does
    // nothing.
    void CopyFrom(const TutorialData& source) {
        if (&source == this) return;
        Version = source.Version;
        CharacterId = source.CharacterId;
        BattleId = source.BattleId;
        PlacedBets = source.PlacedBets;
        ResponseEventBattle = source.ResponseEventBattle;
        FirstBetWinId = source.FirstBetWinId;
        SevenStepsCompleted = source.SevenStepsCompleted;
        SelectedArenaId = source.SelectedArenaId;
        CompletedSteps = source.CompletedSteps;
        CompletedStepsShowMeHow = source.CompletedStepsShowMeHow;
    }
};

JSON_FIELDS(TutorialData::ShowMeHowData, QuestLibId, QuestType, CompletedSteps)
JSON_FIELDS(TutorialData, Version, CharacterId, BattleId, PlacedBets, Generation,
            ResponseEventBattle, FirstBetWinId, StepCompleteStamp, CompletedSteps,
            CompletedStepsShowMeHow, SevenStepsCompleted, SelectedArenaId)

}  // namespace kestrune
