/*
 * Numbers the targets a tutorial step can point at; a step holds one in `object.typeId`, with None
 * as the default.
 */
#pragma once

#include <cstdint>

namespace kestrune {

// What a tutorial step points at. Gapped like the triggers; documents use the numbers.
enum class TutorialObject : std::int32_t {
    None = 0,
    ButtonToArenaInCharacterItem = 1,
    BetScreenTutorialNBet = 7,
    NotificationPanelFirstBetWin = 10,
    EventItemFirstBattleWin = 12,
    BetResultWindowShowReward = 13,
    LevelUpWindowShow = 14,
    CharacterItem = 15,
    ArenaItem = 16,
    RewardLevelUpShow = 19,
    SMHModifyCard_CharacterItem = 20,
    SMHModifyCard_ButtonToModifyInCharacterItem = 21,
    SMHModifyCard_ModifierItem = 22,
    SMHModifyCard_CharacterMutationProgressWindowClose = 23,
    SMH_QuestItemDropReady = 24,
    QuestsBottomPanelBtn = 25,
    SMHSendCardToBattle_CharacterItemSendToArena = 26,
    SMHSendCardToBattle_ButtonToArenaInCharacterItemByQuest = 27,
    SMHSendCardToBattle_ArenaItemByQuest = 28,
    SMHMakeBet_BetScreenTutorialNBetByQuest = 29,
    // The numbering is separate from TutorialTrigger: 30 is the dungeon button here but a bet
    // screen trigger there, so a value can't be carried from one enum to the other.
    SMHDungeon_DungeonBtn = 30,
    SMHDungeon_LeagueItem = 31,
    SMHDungeon_BossItem = 32,
    SMHDungeon_CardItem = 33,
};

}  // namespace kestrune
