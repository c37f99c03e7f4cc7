/*
 * Widens a float to double by way of its shortest decimal text, with a plain cast as the fallback.
 */
#include "platform/json/FieldWriter.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace json::detail {

double ShortestDouble(float value) {
    // NaN and infinity have no decimal digits to round-trip.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc()) return static_cast<double>(value);
    double nearest = 0.0;
    const auto read = std::from_chars(text, written.ptr, nearest);
    if (read.ec != std::errc()) return static_cast<double>(value);
    return nearest;
}

}  // namespace json::detail
