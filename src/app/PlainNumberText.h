#pragma once

#include <string>

namespace kestrune {

// The decimal text of a number's shortest round-trip form without an exponent: plain digits and
// "." ("1e-05" becomes "0.00001"). Not finite numbers, which JSON cannot hold, become null.
class PlainNumberText {
public:
    static std::string FromShortest(const std::string& shortest);
};

}  // namespace kestrune
