#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "tutorial.selectModification".
struct TutorialSelectModificationResponse {
    // The card after the change (JSON key "char").
    ResponseChar character;
    std::optional<std::vector<ResponseEvent>> events;
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(TutorialSelectModificationResponse, JSON_KEY(character, "char"), events, user, drop)

}  // namespace kestrune
