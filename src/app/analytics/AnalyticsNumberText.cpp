/*
 * Writes numbers as plain decimals. Plain lets fmt find the shortest text, and Expand then moves
 * the point by hand if that text has an exponent. FromFloat instead goes through text to get a
 * double with the float's digits.
 */
#include "app/analytics/AnalyticsNumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace kestrune {
namespace {

// "d.ddde±x" or "ddd.ddd" into a plain decimal.
std::string Expand(const std::string& text) {
    const auto e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    // atoi accepts the sign and leading zeros, so "+20" gives 20 and "-05" gives -5.
    const int exponent = std::atoi(text.c_str() + e + 1);
    bool negative = false;
    // The sign is set aside so that pointAt counts digits only.
    if (!mantissa.empty() && mantissa[0] == '-') {
        negative = true;
        mantissa.erase(0, 1);
    }
    std::string digits;
    int pointAt = 0;
    const auto point = mantissa.find('.');
    if (point == std::string::npos) {
        digits = mantissa;
        pointAt = static_cast<int>(mantissa.size());
    } else {
        digits = mantissa.substr(0, point) + mantissa.substr(point + 1);
        pointAt = static_cast<int>(point);
    }
    // "1.5e+20" has digits "15" and the point at 1 + 20 = 21, so 19 zeros follow; "1e-05" gets 1 -
    // 5 = -4, so four zeros precede the 1.
    pointAt += exponent;
    std::string result;
    if (pointAt <= 0) {
        result = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        result = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        result = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
                 digits.substr(static_cast<std::size_t>(pointAt));
    }
    // Trailing zeros after the point say nothing.
    if (result.find('.') != std::string::npos) {
        while (result.back() == '0') result.pop_back();
        if (result.back() == '.') result.pop_back();
    }
    return negative ? "-" + result : result;
}

}  // namespace

std::string AnalyticsNumberText::Plain(double value) {
    // Infinity and NaN have no decimal form and become "0".
    if (!std::isfinite(value)) return "0";
    std::string text = fmt::format("{}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return Expand(text);
}

double AnalyticsNumberText::FromFloat(float value) {
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

}  // namespace kestrune
