#pragma once

#include <cstdint>

namespace kestrune::ui {

// What a show-me-how quest lacks when it cannot start.
enum class ShowMeHowNotEnoughType : std::int32_t {
    None = 0,
    NoCoins = 1,
    NoMods = 2,
    NoFreeCards = 3,
    NoEnergy = 4
};

}  // namespace kestrune::ui
