/*
 * Lets a test choose the answer of IsPassed and, as the argument arrives by reference, match the
 * list by its address.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "content/library/ITargetingService.h"

namespace kestrune::testing {

class MockTargetingService : public ITargetingService {
public:
    MOCK_METHOD(bool, IsPassed, (const std::optional<std::vector<ResponseTargeting>>& targeting),
                (override));
};

}  // namespace kestrune::testing
