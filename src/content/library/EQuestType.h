#pragma once

#include <cstdint>

namespace kestrune {

// What a daily quest asks the player to do.
enum class EQuestType : std::int32_t {
    SendCardToBattle = 1,
    WinBattle = 2,
    MakeBet = 3,
    WinBet = 4,
    SpendEnergy = 5,
    SpendCurrency1 = 6,
    SpendCurrency2 = 7,
    OpenChest = 8,
    BuyChest = 9,
    GetModifier = 10,
    DestroyModifier = 11,
    GetModifierParts = 12,
    ModifyCard = 13,
    LevelUpUser = 14,
    LevelUpCard = 15,
    Share = 16,
    GetFreeShop = 17,
    GetSlot = 18,
    GetNewCard = 19,
};

}  // namespace kestrune
