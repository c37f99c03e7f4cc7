#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The server's session block of the player record; it carries nothing the client reads.
struct ResponseSession {};

JSON_FIELDS(ResponseSession)

}  // namespace kestrune
