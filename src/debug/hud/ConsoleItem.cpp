/*
 * Builds a console entry from a raw log message, settling its short text, tag, severity and colour
 * once, at construction.
 */
#include "debug/hud/ConsoleItem.h"

#include "core/logging/LogTextLimit.h"
#include "debug/hud/ConsoleWidget.h"

namespace kestrune::debugging {

ConsoleItem::ConsoleItem(std::string message, std::string stackTrace, EConsoleType type,
                         const OutputColor& colors)
    : _message(std::move(message)), _stackTrace(std::move(stackTrace)) {
    // The parameter has been moved from by now, so the body reads _message.
    _stripMessage = vornhald::debugging::logger::LogTextLimit::Cut(_message, MessageLengthLimit);
    _logTag = ConsoleWidget::LogTags.front();
    // List order decides, so a message with both "[Drops]" and "[Network]" gets "[Network]".
    for (const std::string& tag : ConsoleWidget::LogTags) {
        if (_message.find(tag) != std::string::npos) {
            _logTag = tag;
            break;
        }
    }
    switch (type) {
        case EConsoleType::Assert:
        case EConsoleType::Error:
        case EConsoleType::Exception:
            // The console's filters compare with Error alone; an entry left as Assert would match
            // no severity.
            _type = EConsoleType::Error;
            _color = colors.Error;
            break;
        case EConsoleType::Warning:
            _type = EConsoleType::Warning;
            _color = colors.Warning;
            break;
        default:
            _type = EConsoleType::Log;
            _color = colors.Log;
            break;
    }
}

}  // namespace kestrune::debugging
