/*
 * Finds the quest among the completed daily quests and checks its count; the first entry with the
 * quest's id decides.
 */
#include "player/targeting/QuestTargetingHandler.h"

#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune {

QuestTargetingHandler::QuestTargetingHandler(const PlayerController& playerController)
    : _playerController(playerController) {}

std::pair<bool, bool> QuestTargetingHandler::Handle(const ResponseTargeting& targeting) {
    const auto& quest = targeting.data.quest;
    if (quest.minCount == UninitializedValue || quest.maxCount == UninitializedValue)
        return {false, false};
    for (const auto& completed : _playerController.LocalData().DailyQuest.CompletedQuests) {
        if (completed.QuestId != quest.questId) continue;
        // InRange would include the upper end, so the test is written out: with 1 and 3, counts of
        // 1 and 2 pass and 3 fails.
        return {true, quest.minCount <= completed.Count && completed.Count < quest.maxCount};
    }
    return {true, false};
}

}  // namespace kestrune
