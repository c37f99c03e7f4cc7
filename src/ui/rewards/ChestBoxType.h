#pragma once

#include <cstdint>

namespace kestrune::ui {

// Which chest art a reward window shows.
enum class ChestBoxType : std::int32_t { None = 0, Brown = 1, Silver = 2, Gold = 3 };

}  // namespace kestrune::ui
