/*
 * Keeps a list of sinks free of nulls and repeats, and passes each call along it; the loops rely
 * on Add for that and do not check the pointers again.
 */
#include "app/analytics/AnalyticsComposite.h"

#include <algorithm>

namespace kestrune {

AnalyticsComposite::AnalyticsComposite(std::vector<std::shared_ptr<IAnalytics>> analytics) {
    Add(analytics);
}

void AnalyticsComposite::Add(const std::vector<std::shared_ptr<IAnalytics>>& analytics) {
    for (const auto& sink : analytics) {
        // Compares pointers, so two separate sinks of the same class both stay.
        if (!sink || std::find(_analytics.begin(), _analytics.end(), sink) != _analytics.end())
            continue;
        _analytics.push_back(sink);
    }
}

void AnalyticsComposite::Configure() {
    for (const auto& sink : _analytics) sink->Configure();
}

void AnalyticsComposite::LogEvent(const std::string& name, const json::Value& context) {
    for (const auto& sink : _analytics) sink->LogEvent(name, context);
}

}  // namespace kestrune
