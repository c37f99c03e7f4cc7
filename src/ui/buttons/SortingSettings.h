#pragma once

#include <cstdint>

namespace kestrune::ui {

// The collection's sorting settings, as far as its sorting buttons name them: each button of
// the sorting panel stands for one sorting kind, whose values the collection defines.
class SortingSettings {
public:
    enum class SortingType : std::int32_t {};
};

}  // namespace kestrune::ui
