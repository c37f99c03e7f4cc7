#pragma once

#include "platform/json/Fields.h"

#include <string>

namespace kestrune {

// The developer payload of a platform purchase.
struct OstrellePayload {
    std::string UserId;
    std::string ImageUrl;
    std::string CallbackUrl;
    std::string FinishPageUrl;
    std::string Libver;
};

JSON_FIELDS(OstrellePayload, UserId, ImageUrl, CallbackUrl, FinishPageUrl, Libver)

}  // namespace kestrune
