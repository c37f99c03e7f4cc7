/*
 * Names the banner record ids and sets up the library that holds those records, under the name
 * "banner". Code can then ask for a banner by constant instead of by bare number.
 */
#pragma once

#include <cstdint>

#include "content/library/BannerLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The notification banners, with the ids that the game shows.
class BannerLibrary : public vornhald::library::BaseItemListLibrary<BannerLibrary, BannerLibItem> {
public:
    // These values are ids of records in the banner document, so changing one here without the
    // document would point to a different banner or none.
    static constexpr std::int32_t BattleWin = 1;
    static constexpr std::int32_t BattleLose = 2;
    static constexpr std::int32_t BetWin = 3;
    static constexpr std::int32_t BetLose = 4;
    static constexpr std::int32_t Mutation = 5;
    static constexpr std::int32_t LevelupChar = 6;
    static constexpr std::int32_t LevelupUser = 7;
    static constexpr std::int32_t CardSwitch = 8;
    static constexpr std::int32_t UnreadEvents = 9;
    static constexpr std::int32_t RecoveryDone = 10;
    static constexpr std::int32_t CanBuy = 11;
    static constexpr std::int32_t BurnedCard = 12;
    static constexpr std::int32_t EnergyFull = 13;
    static constexpr std::int32_t UnfinishedQuest = 14;
    // The numbering jumps from 14 to 17; 15 and 16 have no constant here.
    static constexpr std::int32_t Dummy = 17;
    static constexpr std::int32_t BossBattleEvent = 18;

    BannerLibrary() : BaseItemListLibrary("banner", false) {}
};

}  // namespace kestrune
