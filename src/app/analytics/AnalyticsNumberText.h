#pragma once

#include <string>

namespace kestrune {

// Number texts of analytics records: the shortest text that reads back as the same value,
// written as a plain decimal ("." as the point, never an exponent).
class AnalyticsNumberText {
public:
    // 1e-05 is written "0.00001", 5.0 "5", 1.5e20 "150000000000000000000".
    static std::string Plain(double value);
    // The double whose shortest text is that of the float (0.1f becomes 0.1, not
    // 0.10000000149011612), so that a float keeps its own digits in a record.
    static double FromFloat(float value);
};

}  // namespace kestrune
