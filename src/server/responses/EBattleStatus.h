#pragma once

#include <cstdint>

namespace kestrune {

// The status of an arena battle.
enum class EBattleStatus : std::int32_t {
    // Not started yet: the client asks again.
    Pending = 0,
    Active = 1,
    Complete = 2,
};

}  // namespace kestrune
