#pragma once

#include <cstdint>

namespace kestrune::caching {

// Which file date ages a cached file out.
enum class ExpirationPolicy : std::int32_t { None = 0, LastWrite = 1, LastAccess = 2 };

}  // namespace kestrune::caching
