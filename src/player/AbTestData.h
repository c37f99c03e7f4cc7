#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace kestrune {

// The A/B test the player is in; id 0 is none.
class AbTestData {
public:
    std::int32_t id = 0;
    // The game library version of the test.
    std::string libver;
    std::string track;
    std::string name;

    // Stores the four values; true when any of them differed from the stored ones.
    bool SetData(std::int32_t newId, const std::string& newLibver, const std::string& newTrack,
                 const std::string& newName);
    // Leaves every test.
    bool SetMainMode();
};

JSON_FIELDS(AbTestData, id, libver, track, name)

}  // namespace kestrune
