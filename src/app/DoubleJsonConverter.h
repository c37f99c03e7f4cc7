#pragma once

#include <string>

#include "platform/json/Value.h"

namespace kestrune {

// Writes double values of the general JSON writer as plain decimal numbers (no exponent). Write
// only: reading through it is not implemented.
class DoubleJsonConverter {
public:
    static std::string Write(double value);
    // Throws std::logic_error.
    static double Read(const json::Value& value);
    // For json::Dump.
    static json::FloatWriter Writer();
};

}  // namespace kestrune
