#pragma once

#include <cstdint>

namespace kestrune {

// Where a drop came from; the receiver decides by it how to show the drop. Event drops carry
// the event's type (1 to 16); request drops 100 to 117.
enum class EDropPlace : std::int32_t {
    None = -1,
    EventRecoveryDone = 1,
    EventModificationDone = 2,
    EventBattleDone = 3,
    EventCardAdd = 4,
    EventCardBurned = 5,
    EventCardDeleted = 6,
    EventCardManualSwitch = 7,
    EventBetWinner = 8,
    EventBetLoser = 9,
    EventBetReward = 10,
    EventUserLevelUp = 11,
    EventCharLevelUp = 12,
    EventSelectCards = 13,
    EventSelectCardsChange = 14,
    EventInstantModificationReady = 15,
    EventWeekQuestProgress = 16,
    RequestCharModify = 100,
    RequestCharModifySpeedup = 101,
    RequestModifierDestroy = 102,
    RequestShopBuy = 103,
    RequestBillingCallback = 104,
    RequestQuestWeekReward = 105,
    RequestQuestWeekQuestReward = 106,
    RequestHackDrop = 107,
    RequestCharsSwitchMod = 108,
    RequestBattleCreate = 109,
    RequestBetBattleTutorialCreate = 110,
    RequestBattleBet = 111,
    RequestBattleBetTutorial = 112,
    RequestTutorialSelectModification = 113,
    RequestBattleCreateTutorial = 114,
    RequestQuestWeekQuestListReward = 115,
    RequestTakeRewards = 116,
    RequestQuestWeekGenerate = 117,
};

}  // namespace kestrune
