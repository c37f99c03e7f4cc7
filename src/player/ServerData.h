#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "player/CharactersData.h"
#include "player/DailyQuestData.h"
#include "player/EnergyData.h"
#include "player/ModifiersData.h"
#include "player/MoneyData.h"

namespace kestrune {

struct ResponseUser;

// Purchase counts of the shop items.
struct ShopPurchaseData {
    struct ShopPurchaseItem {
        // Shop library record id: the key.
        std::int32_t libId = 0;
        std::int32_t lastBuyStamp = 0;
        std::int32_t totalBuyCount = 0;
    };

    std::vector<ShopPurchaseItem> shopPurchase;
};

// Progress towards the bet reward.
struct BetRewardData {
    // Bet-reward library record id; 0: none.
    std::int32_t Id = 0;
    std::int32_t Progress = 0;
    std::int32_t Index = 0;
};

// The one-off quests.
struct FixedQuestData {
    struct Quest {
        // Fixed-quest library record id: the key.
        std::int32_t Id = 0;
        // An EQuestState value.
        std::int32_t State = 0;
        std::int32_t Progress = 0;
        std::int32_t LastUpdateStamp = 0;
    };

    std::vector<Quest> Quests;
};

// The client's mirror of the server's player record. Every user record an answer carries is
// merged into it; drops and game rules change it before the server confirms them.
class ServerData {
public:
    std::int32_t Level = 0;
    // Experience inside the current level.
    std::int32_t Xp = 0;
    std::int32_t Win = 0;
    std::int32_t Lost = 0;
    // Energy placed on bets in total.
    std::int32_t TotalBets = 0;
    bool TutorialBetComplete = false;
    MoneyData Money;
    EnergyData Energy;
    CharactersData Characters;
    ModifiersData Modifiers;
    ShopPurchaseData ShopPurchase;
    BetRewardData BetReward;
    DailyQuestData DailyQuest;
    FixedQuestData FixedQuests;
    std::int32_t Slots = 0;
    // "User", "Admin" or "System"; none until the server names it.
    std::optional<std::string> Type;
    std::int32_t EnergySpendTotal = 0;

    // Merges what the server sent: numbers it marks unsent (-1) and arrays it left out keep
    // their values.
    void UpdateFromServer(const ResponseUser& user);
    // The shop purchase step of the merge alone.
    void UpdateShopPurchaseFromServer(const ResponseUser& user);
};

JSON_FIELDS(ShopPurchaseData::ShopPurchaseItem, libId, lastBuyStamp, totalBuyCount)
JSON_FIELDS(ShopPurchaseData, shopPurchase)
JSON_FIELDS(BetRewardData, Id, Progress, Index)
JSON_FIELDS(FixedQuestData::Quest, Id, State, Progress, LastUpdateStamp)
JSON_FIELDS(FixedQuestData, Quests)
JSON_FIELDS(ServerData, Level, Xp, Win, Lost, TotalBets, TutorialBetComplete, Money, Energy,
            Characters, Modifiers, ShopPurchase, BetReward, DailyQuest, FixedQuests, Slots, Type,
            EnergySpendTotal)

}  // namespace kestrune
