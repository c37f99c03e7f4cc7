/*
 * Rewrites number text by moving the decimal point. It splits off sign and exponent, reduces the
 * rest to bare digits plus a point position, pads with zeros, and joins the parts without needless
 * zeros.
 */
#include "app/PlainNumberText.h"

#include <cstdlib>

namespace kestrune {

std::string PlainNumberText::FromShortest(const std::string& shortest) {
    if (shortest.find_first_of("ni") != std::string::npos) return "null";  // nan, inf
    std::string text = shortest;
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    int exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        // atoi accepts the sign and leading zeros: "e-05" gives -5, "e+20" gives 20.
        exponent = std::atoi(text.c_str() + e + 1);
        text.erase(e);
    }
    std::string digits = text;
    int pointAt = static_cast<int>(digits.size());
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        pointAt = static_cast<int>(dot);
        digits.erase(dot, 1);
    }
    pointAt += exponent;
    if (pointAt <= 0) {
        // For "2.5e-03" the digits are "25" and pointAt is 1 - 3 = -2; three zeros make "00025",
        // which splits into "0" and "0025", so 0.0025.
        digits.insert(0, static_cast<std::size_t>(-pointAt) + 1, '0');
        pointAt = 1;
    } else if (pointAt > static_cast<int>(digits.size())) {
        // "1.5e+20" has pointAt 21 and two digits, so 19 zeros follow.
        digits.append(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Negative zero is written as "0".
    if (whole == "0" && fraction.empty()) sign.clear();
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace kestrune
