#pragma once

#include <memory>
#include <vector>

namespace kestrune {

class AnalyticsComposite;
class AnalyticsEvent;
class IAnalytics;

// The one entry point of analytics: an event goes to every sink under its class name.
class AnalyticsService {
public:
    // Throws std::invalid_argument "analyticsComposite" without a composite.
    explicit AnalyticsService(std::shared_ptr<AnalyticsComposite> analyticsComposite);

    void Configure();
    void LogEvent(const AnalyticsEvent& analyticsEvent);
    void AddAnalytics(const std::vector<std::shared_ptr<IAnalytics>>& analytics);

private:
    std::shared_ptr<AnalyticsComposite> _analyticsComposite;
};

}  // namespace kestrune
