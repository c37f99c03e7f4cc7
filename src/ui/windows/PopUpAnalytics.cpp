/*
 * Builds one PopUpEvent per call and hands it to the service; both controller pointers are passed
 * on as they come, null included.
 */
#include "ui/windows/PopUpAnalytics.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/PopUpEvent.h"

namespace kestrune::ui {

void PopUpAnalytics::Log(kestrune::AnalyticsService* analyticsService, PopUpStatus status,
                         PopUpPlace place, const kestrune::PlayerController* playerController,
                         const kestrune::SettingsController* settingsController) {
    if (analyticsService == nullptr) return;
    analyticsService->LogEvent(PopUpEvent(status, place, playerController, settingsController));
}

}  // namespace kestrune::ui
