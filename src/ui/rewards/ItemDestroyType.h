#pragma once

#include <cstdint>

namespace kestrune::ui {

// What a destroy tile shows being destroyed.
enum class ItemDestroyType : std::int32_t {
    None = 0,
    Character = 1,
    Modifier = 2,
    CharacterBurn = 3,
};

}  // namespace kestrune::ui
