/*
 * Models the bet reward track as a list of steps, each pairing a count with its rewards.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The reward track of bets ("betRewards").
class BetRewardLibItem : public vornhald::library::BaseLibItem {
public:
    struct RewardTask {
        std::int32_t count = 0;
        std::vector<DropData> drop;
        // Drop records, kept apart from the DropData entries of `drop`.
        std::vector<Drop> randomDrop;
    };

    std::vector<RewardTask> tasks;
};

// A step field must be named here to be part of the JSON form.
JSON_FIELDS(BetRewardLibItem::RewardTask, count, drop, randomDrop)
JSON_FIELDS_DERIVED(BetRewardLibItem, vornhald::library::BaseLibItem, tasks)

}  // namespace kestrune
