#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace kestrune {

// Where the server located the player.
struct ResponseGeoIP {
    // The country code the client keeps as the player's country.
    std::string country;
};

JSON_FIELDS(ResponseGeoIP, country)

}  // namespace kestrune
