#pragma once

#include "app/analytics/AnalyticsEnums.h"

#include <cstdint>

namespace kestrune::ui {

class FixedQuestItem;

// What the quests page asks of the tutorial: each operation behaves as the tutorial
// controller's of the same name. Without one the page behaves as when no step plays.
class IQuestsTutorial {
public:
    virtual ~IQuestsTutorial() = default;

    virtual bool IsPlaying() const = 0;
    virtual std::int32_t PlayingStep() const = 0;
    virtual std::int32_t GetStepByTypeTriggerId(std::int32_t triggerId) const = 0;
    virtual void ActivateTrigger(std::int32_t triggerId) = 0;
    // The quest type of the guided scenario in progress, -1 when none.
    virtual std::int32_t SMHCurrentQuestType() const = 0;
    // Hands a claimable show-me-how row to the quest-drop step.
    virtual void SMHDropReady(FixedQuestItem* questItem) = 0;
    // Whether the guided run of `questType` is still needed from step trigger `triggerId`.
    virtual bool CheckNeedShowSMH(std::int32_t questType, std::int32_t triggerId) = 0;
    virtual void RunSMHMakeBet(std::int32_t questType) = 0;
    virtual void RunSMHSendCardToBattle(std::int32_t questType) = 0;
    virtual void RunSMHModifyCard(std::int32_t questType) = 0;
    virtual void RunSMHDungeon(std::int32_t questType) = 0;
    virtual void LockShowNews() = 0;
    virtual void LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) = 0;
    // Removes the scenario's record of completed steps.
    virtual void ClearSMHData(std::int32_t questType) = 0;
};

}  // namespace kestrune::ui
