#pragma once

#include <cstdint>
#include <utility>

#include "player/targeting/ITargetingHandler.h"

namespace kestrune {

// The criteria that compare one player value with a pair of bounds. A bound of
// UninitializedValue is unset, not open: the criterion then does not apply.
class RangeTargetingHandler : public ITargetingHandler {
public:
    static constexpr std::int32_t UninitializedValue = -1;

protected:
    // Both ends included.
    template <class T>
    static std::pair<bool, bool> InRange(T min, T max, T value) {
        if (min == static_cast<T>(UninitializedValue) || max == static_cast<T>(UninitializedValue))
            return {false, false};
        return {true, min <= value && value <= max};
    }
};

}  // namespace kestrune
