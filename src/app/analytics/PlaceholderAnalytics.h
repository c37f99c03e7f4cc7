#pragma once

#include "app/analytics/IAnalytics.h"

#include <stdexcept>

namespace kestrune {

// A sink that takes events and drops them; it cannot be configured. Registered nowhere.
class PlaceholderAnalytics : public IAnalytics {
public:
    void Configure() override { throw std::logic_error("PlaceholderAnalytics::Configure"); }
    void LogEvent(const std::string&, const json::Value&) override {}
};

}  // namespace kestrune
