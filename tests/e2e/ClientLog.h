#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::e2e {

// Whether the client's log (its stderr) is clean: no "[Exception]" line at all, and no
// "[Error]", "[Assert]" or "[Warning]" line but those that contain one of `expected`. The
// failure lists every offending line.
::testing::AssertionResult CleanLog(const std::string& log,
                                    const std::vector<std::string>& expected = {});

}  // namespace kestrune::e2e
