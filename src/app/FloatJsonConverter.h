#pragma once

#include <string>

#include "platform/json/Value.h"

namespace kestrune {

// Writes float values of the general JSON writer as plain decimal numbers (no exponent). Write
// only: reading through it is not implemented.
class FloatJsonConverter {
public:
    static std::string Write(float value);
    // Throws std::logic_error.
    static float Read(const json::Value& value);
    // For json::Dump.
    static json::FloatWriter Writer();
};

}  // namespace kestrune
