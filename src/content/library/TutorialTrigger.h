#pragma once

#include <cstdint>

namespace kestrune {

// The moment at which a tutorial step may start; each value has its own trigger controller in
// the tutorial. The gaps are part of the numbering: documents use the numbers.
enum class TutorialTrigger : std::int32_t {
    None = 0,
    TutorialStepFinished = 1,
    TutorialStepCollection = 2,
    TutorialStepBetScreenMakeNBets = 7,
    TutorialStepShowFirstBetWinEvent = 10,
    TutorialStepShowFirstBattleWinEventItem = 12,
    TutorialStepShowRewardInBetResultWindow = 13,
    TutorialStepShowLevelUpWindow = 14,
    TutorialStepCharacterAdditionalContent = 15,
    TutorialStepShowSelectArenaWindow = 16,
    TutorialStepShowRewardLevelUpWindow = 19,
    SMHModifyCard_TutorialStepModifyCardSelectCardForModify = 20,
    SMHModifyCard_TutorialStepModifyCardSendToModify = 21,
    SMHModifyCard_TutorialStepModifyCardSelectModifiers = 22,
    SMHModifyCard_TutorialStepModifyCardCloseCharacterMutationProgressWindow = 23,
    SMHModifyCard_TutorialStepModifyCardFinished = 24,
    TutorialStepCLickQuestsBottomPanelBtn = 25,
    SMHSendCardToBattle_TutorialStepSendToArenaSelectCardForSend = 26,
    SMHSendCardToBattle_TutorialStepSendToArenaClickArenaBtn = 27,
    SMHSendCardToBattle_TutorialStepSendToArenaSelectArena = 28,
    SMHSendCardToBattle_TutorialStepSendToArenaFinished = 29,
    SMHMakeBet_TutorialStepMakeVotesBetScreenMakeNBets = 30,
    SMHMakeBet_TutorialStepMakeVotesFinished = 31,
    SMHDungeon_TutorialStepClickDungeonBtn = 32,
    SMHDungeon_TutorialStepSelectLeague = 33,
    SMHDungeon_TutorialStepSelectBoss = 34,
    SMHDungeon_TutorialStepSelectCards = 35,
};

}  // namespace kestrune
