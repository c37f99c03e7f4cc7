#pragma once

#include <cstdint>

namespace kestrune {

// A server event not yet taken by the client (its drop is raised and its id acknowledged), or
// already acknowledged.
enum class EEventStatus : std::int32_t { New = 1, Complete = 2 };

}  // namespace kestrune
