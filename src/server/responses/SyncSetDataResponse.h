#pragma once

#include "platform/json/Fields.h"

namespace kestrune {

// The empty answer of "sync.setData".
struct SyncSetDataResponse {};

JSON_FIELDS(SyncSetDataResponse)

}  // namespace kestrune
