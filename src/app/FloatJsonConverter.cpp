/*
 * Formats a number at float precision with to_chars and has PlainNumberText expand any exponent.
 */
#include "app/FloatJsonConverter.h"

#include <charconv>
#include <stdexcept>

#include "app/PlainNumberText.h"

namespace kestrune {

std::string FloatJsonConverter::Write(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return PlainNumberText::FromShortest(std::string(buffer, result.ptr));
}

float FloatJsonConverter::Read(const json::Value&) {
    throw std::logic_error("FloatJsonConverter reads nothing: it is write only");
}

json::FloatWriter FloatJsonConverter::Writer() {
    // Narrowing first matters: 0.1f arrives as a double and would otherwise print as
    // 0.10000000149011612 instead of 0.1.
    return [](double value) { return Write(static_cast<float>(value)); };
}

}  // namespace kestrune
