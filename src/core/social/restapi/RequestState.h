#pragma once

#include <cstdint>

namespace vornhald::social::restapi {

enum class RequestState : std::int32_t {
    NotStarted = 0,
    Running = 1,
    Finished = 2,
};

}  // namespace vornhald::social::restapi
