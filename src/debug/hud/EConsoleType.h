#pragma once

#include <cstdint>

namespace kestrune::debugging {

// The severity of a console line.
enum class EConsoleType : std::int32_t {
    Log = 0,
    Assert = 1,
    Warning = 2,
    Error = 3,
    Exception = 4
};

}  // namespace kestrune::debugging
