#pragma once

#include <cstdint>

namespace vornhald::plugins {

// How strongly a channel's notifications interrupt, in Android's values (it has no 1).
enum class EImportance : std::int32_t {
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

}  // namespace vornhald::plugins
