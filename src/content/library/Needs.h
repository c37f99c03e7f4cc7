#pragma once

#include <vector>

#include "content/library/NeedData.h"

namespace kestrune {

// Requirements built from NeedData entries. No requirement kind exists yet, so nothing is kept
// and the set is always empty.
class Needs {
public:
    explicit Needs(const std::vector<NeedData>& needs) { static_cast<void>(needs); }

    bool IsEmptyNeeds() const { return true; }
};

}  // namespace kestrune
