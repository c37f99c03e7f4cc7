#pragma once

#include <optional>
#include <vector>

#include "content/library/ResponseTargeting.h"

namespace kestrune {

// Answers whether the current player matches a list of audience rules. Library records hand
// their `targeting` list over exactly as the document holds it.
class ITargetingService {
public:
    virtual ~ITargetingService() = default;

    // An empty or absent list does not pass.
    virtual bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) = 0;
};

}  // namespace kestrune
