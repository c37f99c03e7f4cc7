#pragma once

#include "platform/json/Value.h"

#include <string>

namespace kestrune {

// One analytics sink. The context is a JSON object whose keys keep the order in which the
// event first set them.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Configure() = 0;
    virtual void LogEvent(const std::string& name, const json::Value& context) = 0;
};

}  // namespace kestrune
