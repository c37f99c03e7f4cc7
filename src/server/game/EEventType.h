/*
 * Numbers the kinds of server events; the values 1 to 16 match the Event entries of EDropPlace, so
 * both lists must change together.
 */
#pragma once

#include <cstdint>

namespace kestrune {

// The kind of a server event.
enum class EEventType : std::int32_t {
    RecoveryDone = 1,
    ModificationDone = 2,
    BattleDone = 3,
    CardAdd = 4,
    CardBurned = 5,
    CardDeleted = 6,
    CardManualSwitch = 7,
    BetWinner = 8,
    BetLoser = 9,
    BetReward = 10,
    UserLevelUp = 11,
    CharLevelUp = 12,
    SelectCards = 13,
    SelectCardsChange = 14,
    InstantModificationReady = 15,
    WeekQuestProgress = 16,
};

}  // namespace kestrune
