/*
 * Gets a double's shortest round-trip text from to_chars, then lets PlainNumberText remove the
 * exponent; Writer wraps both steps for the JSON writer.
 */
#include "app/DoubleJsonConverter.h"

#include <charconv>
#include <stdexcept>

#include "app/PlainNumberText.h"

namespace kestrune {

std::string DoubleJsonConverter::Write(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars adds no terminating zero, so result.ptr marks the end.
    return PlainNumberText::FromShortest(std::string(buffer, result.ptr));
}

double DoubleJsonConverter::Read(const json::Value&) {
    throw std::logic_error("DoubleJsonConverter reads nothing: it is write only");
}

json::FloatWriter DoubleJsonConverter::Writer() {
    return [](double value) { return Write(static_cast<double>(value)); };
}

}  // namespace kestrune
