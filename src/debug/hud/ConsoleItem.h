#pragma once

#include "debug/hud/EConsoleType.h"
#include "platform/engine/math/Color.h"

#include <string>

namespace kestrune::debugging {

// The colours of the console's three severities.
struct OutputColor {
    engine::Color Log{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color Warning{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color Error{1.0f, 0.0f, 0.0f, 1.0f};
};

// One captured log message. Asserts, errors and exceptions count as errors.
class ConsoleItem {
public:
    static constexpr std::size_t MessageLengthLimit = 200;

    ConsoleItem() = default;
    ConsoleItem(std::string message, std::string stackTrace, EConsoleType type,
                const OutputColor& colors);

    const std::string& Message() const { return _message; }
    // The first 200 characters of the message.
    const std::string& StripMessage() const { return _stripMessage; }
    const std::string& StackTrace() const { return _stackTrace; }
    EConsoleType Type() const { return _type; }
    engine::Color Color() const { return _color; }
    const std::string& LogTag() const { return _logTag; }

private:
    std::string _message;
    std::string _stripMessage;
    std::string _stackTrace;
    EConsoleType _type = EConsoleType::Log;
    engine::Color _color;
    std::string _logTag;
};

}  // namespace kestrune::debugging
