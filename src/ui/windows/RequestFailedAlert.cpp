/*
 * Shows one alert through the given manager, with English texts fixed here rather than read from
 * the locale.
 */
#include "ui/windows/RequestFailedAlert.h"

#include "app/analytics/AnalyticsEnums.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune::ui {

void ShowRequestFailedAlert(WindowsManager& windows) {
    windows.ShowAlert("Not available", "Something went wrong. Please try again later.", "OK",
                      nullptr, PopUpPlace::None);
}

}  // namespace kestrune::ui
