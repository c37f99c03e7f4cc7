#pragma once

#include <utility>

#include "content/library/ResponseTargeting.h"

namespace kestrune {

// Judges one kind of audience criterion against the player at the moment of the call.
class ITargetingHandler {
public:
    virtual ~ITargetingHandler() = default;

    // First: whether the criterion applies (its parameters are set); second: whether the
    // player passes it. A criterion that does not apply counts as failed.
    virtual std::pair<bool, bool> Handle(const ResponseTargeting& targeting) = 0;
};

}  // namespace kestrune
