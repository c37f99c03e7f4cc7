#pragma once

#include <cstdint>

namespace kestrune {

// How the server took a bet on a battle; NoEnergy is the client's own answer when the energy
// could not be spent and nothing was sent.
enum class EBetStatus : std::int32_t {
    NoEnergy = -1,
    Error = 0,
    Actual = 1,
    Expired = 2,
};

}  // namespace kestrune
