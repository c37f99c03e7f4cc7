/*
 * Hands each analytics call on to the shared composite. An event is split into its name and its
 * JSON context on the way, so the sinks receive those two values and not the event object.
 */
#include "app/analytics/AnalyticsService.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsEvent.h"

#include <stdexcept>

namespace kestrune {

AnalyticsService::AnalyticsService(std::shared_ptr<AnalyticsComposite> analyticsComposite)
    : _analyticsComposite(std::move(analyticsComposite)) {
    // Tests the member, since the parameter has already been moved from and is empty here.
    if (!_analyticsComposite) throw std::invalid_argument("analyticsComposite");
}

void AnalyticsService::Configure() { _analyticsComposite->Configure(); }

void AnalyticsService::LogEvent(const AnalyticsEvent& analyticsEvent) {
    _analyticsComposite->LogEvent(analyticsEvent.Name(), analyticsEvent.Context());
}

void AnalyticsService::AddAnalytics(const std::vector<std::shared_ptr<IAnalytics>>& analytics) {
    _analyticsComposite->Add(analytics);
}

}  // namespace kestrune
