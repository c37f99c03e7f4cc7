#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/library/NotificationLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The texts of the local notifications, by the identifiers the game asks for.
class NotificationLibrary
    : public vornhald::library::BaseItemListLibrary<NotificationLibrary, NotificationLibItem> {
public:
    static constexpr std::string_view BURN_POPUP = "burn.popup";
    static constexpr std::string_view MUTATION_DONE = "mutation.done";
    static constexpr std::string_view RESTING_DONE = "resting.done";
    static constexpr std::string_view ENERGY_FULL = "energy.full";
    static constexpr std::string_view BATTLE_DONE = "battle.done";
    static constexpr std::string_view BET_COMPLETE = "bet.complete";
    static constexpr std::string_view QUESTS_HAS_DROP = "quests.hasDrop";
    static constexpr std::string_view CHEST_CAN_BUY = "chest.canBuy";
    static constexpr std::string_view BANK_FREE = "bank.free";
    static constexpr std::string_view QUESTS_WEEK_UPDATE = "quests.weekUpdate";
    static constexpr std::string_view OFFLINE_LONG = "offline.31d+";

    NotificationLibrary() : BaseItemListLibrary("notificationMobile", false) {}

    // "offline.{0}d": the reminder after `days` days away.
    static std::string OfflineIdentifier(std::int32_t days);

    // The first record whose name equals `identifier` exactly (letter case counts), or null.
    NotificationLibItem* GetItemByIdentifier(std::string_view identifier);
    // The first record with a text variant of `id`, or null.
    NotificationLibItem* GetItemByUniqTextId(std::int32_t id);
};

}  // namespace kestrune
