#pragma once

#include "platform/json/Fields.h"

namespace vornhald::server::responses {

// The empty answer of "log".
struct StatResponse {};

JSON_FIELDS(StatResponse)

}  // namespace vornhald::server::responses
