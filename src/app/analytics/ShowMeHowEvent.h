/*
 * Builds a "show_me_how" record with the type fixed to "modification", a place and an optional
 * status.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A show-me-how scenario of the modification reaches a place.
class ShowMeHowEvent : public AnalyticsEvent {
public:
    ShowMeHowEvent(ShowMeHowPlace place, ShowMeHowStatus status,
                   const PlayerController* playerController,
                   const SettingsController* settingsController)
        : AnalyticsEvent(playerController, settingsController) {
        Set("table", "show_me_how");
        Set("type", "modification");
        // The none status leaves the key out of this constructor's writes altogether, so the
        // record carries no "none" text; the other values pass through Lower.
        if (status != ShowMeHowStatus::none) Set("status", Lower(status));
        Set("place", Lower(place));
    }
    std::string Name() const override { return "ShowMeHowEvent"; }
};

}  // namespace kestrune
