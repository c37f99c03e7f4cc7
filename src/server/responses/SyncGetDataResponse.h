#pragma once

#include "platform/json/Fields.h"
#include "server/responses/ResponseGame.h"

namespace kestrune {

// The answer of "sync.getData".
struct SyncGetDataResponse {
    ResponseGame game;
};

JSON_FIELDS(SyncGetDataResponse, game)

}  // namespace kestrune
