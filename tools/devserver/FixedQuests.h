#pragma once

#include "platform/json/Value.h"

#include <cstdint>

namespace kestrune::devserver {

// The fixed quests kept in a player's record ("fixedQuests": {id, state, progress,
// lastUpdateStamp}, one entry per library item, made when first used).
class FixedQuests {
public:
    explicit FixedQuests(json::Value& record) : _record(record) {}

    // The entry of that library id, made active with no progress when missing.
    json::Value& Entry(std::int64_t id);
    // The entry of that id; null when there is none.
    json::Value* Find(std::int64_t id);

private:
    json::Value& _record;
};

}  // namespace kestrune::devserver
