#pragma once

#include "app/analytics/AnalyticsEnums.h"

namespace kestrune {
class AnalyticsService;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

// The pop-up events of the windows that have an analytics place: one "open" when the window
// opens, one "close" on every Hide.
class PopUpAnalytics {
public:
    // Logs a PopUpEvent with that status and place; nothing without an analytics service.
    static void Log(kestrune::AnalyticsService* analyticsService, PopUpStatus status,
                    PopUpPlace place, const kestrune::PlayerController* playerController,
                    const kestrune::SettingsController* settingsController);
};

}  // namespace kestrune::ui
