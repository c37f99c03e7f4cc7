#pragma once

#include "app/analytics/IAnalytics.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrune {

// Fans every call out to its sinks, each sink once, in the order they were added. An error of
// a sink ends the round and reaches the caller.
class AnalyticsComposite : public IAnalytics {
public:
    explicit AnalyticsComposite(std::vector<std::shared_ptr<IAnalytics>> analytics);

    void Add(const std::vector<std::shared_ptr<IAnalytics>>& analytics);

    void Configure() override;
    void LogEvent(const std::string& name, const json::Value& context) override;

private:
    std::vector<std::shared_ptr<IAnalytics>> _analytics;
};

}  // namespace kestrune
