#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace kestrune {

// The settings of the device rather than of the game state, stored as plain JSON.
struct SettingsData {
    // The server's user id.
    std::uint32_t Id = 0;
    // The social profile id of the publishing platform.
    std::string SId;
    // The platform id the server gave.
    std::string PId;
    // Internal id, kept as stored.
    std::string IId;
    // Version code of the cached game library file.
    std::int32_t LibVersionCode = 0;
    // Two-letter game language code.
    std::string Locale;
    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationsEnabled = true;
    bool isParallaxEnabled = true;
};

JSON_FIELDS(SettingsData, Id, SId, PId, IId, LibVersionCode, Locale, isSoundsEnabled,
            isMusicEnabled, isVibrationsEnabled, isParallaxEnabled)

}  // namespace kestrune
