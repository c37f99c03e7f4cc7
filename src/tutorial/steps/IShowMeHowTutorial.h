#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "core/types/Event.h"

#include <cstdint>

namespace kestrune {

namespace ui {
class FixedQuestItem;
}

// What the show-me-how object controllers ask of the tutorial controller; each operation
// behaves as the controller's of the same name. The controllers find it behind the tools of
// their step (the tutorial controller is both).
class IShowMeHowTutorial {
public:
    virtual ~IShowMeHowTutorial() = default;

    virtual void LogSMHModifyCard(ShowMeHowPlace place, ShowMeHowStatus status) = 0;
    // While a scenario runs: the fixed quest of that type gets the progress, locally and on the
    // server.
    virtual void SetProgressSMHQuest(std::int32_t type, std::int32_t progress) = 0;
    // Lifts the restrictions the scenario put on the HUD, notifications and pop-ups.
    virtual void CompletedSMH() = 0;
    // The quest type of the scenario in progress, -1 when none.
    virtual std::int32_t SMHCurrentQuestType() const = 0;
    // The controller's OnShowMeHowQuest: the claimable show-me-how row the quests page hands
    // over.
    virtual vornhald::Event<ui::FixedQuestItem*>& ShowMeHowQuestEvent() = 0;
};

}  // namespace kestrune
