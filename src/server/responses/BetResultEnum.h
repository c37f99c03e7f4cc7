#pragma once

#include <cstdint>

namespace kestrune {

// The status of a bet answer; only Ack means the bet was accepted and counts.
enum class BetResultEnum : std::int32_t {
    Error = 0,
    Ack = 1,
    Expired = 2,
};

}  // namespace kestrune
