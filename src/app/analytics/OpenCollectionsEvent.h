/*
 * Builds a "collections" record in which the status is the only thing the caller chooses; it
 * passes through Lower, so the enumerator's name decides the text that is recorded.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The collections screen or one of its tabs opened.
class OpenCollectionsEvent : public MetaEvent {
public:
    OpenCollectionsEvent(CollectionStatus status, const PlayerController* playerController,
                         const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "collections");
        Set("status", Lower(status));
    }
    std::string Name() const override { return "OpenCollectionsEvent"; }
};

}  // namespace kestrune
