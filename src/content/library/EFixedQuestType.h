#pragma once

#include <cstdint>

namespace kestrune {

// The kinds of fixed quests; the SMH ones are the show-me-how scenarios.
enum class EFixedQuestType : std::int32_t {
    Authorize = 1,
    SMHMakeBet = 2,
    SMHSendCardToBattle = 3,
    SMHModifyCard = 4,
    SMHDungeon = 5,
};

}  // namespace kestrune
