#pragma once

#include <cstdint>

namespace vornhald::social {

enum class ESocialService : std::int32_t {
    None = 0,
    Apple = 1,
    Facebook = 2,
    Google = 3,
};

}  // namespace vornhald::social
