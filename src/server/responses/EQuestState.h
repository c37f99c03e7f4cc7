#pragma once

#include <cstdint>

namespace kestrune {

// The state of a quest, as the server sends it.
enum class EQuestState : std::int32_t {
    None = 0,
    Active = 1,
    // Done; the reward is not taken yet.
    DropReady = 2,
    Complete = 3,
};

}  // namespace kestrune
