#pragma once

#include "content/library/BetRewardLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The reward track of bets.
class BetRewardLibrary
    : public vornhald::library::BaseItemListLibrary<BetRewardLibrary, BetRewardLibItem> {
public:
    BetRewardLibrary() : BaseItemListLibrary("betRewards", false) {}
};

}  // namespace kestrune
