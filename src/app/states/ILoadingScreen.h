#pragma once

#include <cstdint>
#include <string>

namespace kestrune {

// The loading view as start-up drives it (the application answers it with the loading screen).
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    // Reset: progress 0, bar shown.
    virtual void Load() = 0;
    // Logo, character carousel and build version.
    virtual void Show() = 0;
    // "ID: {0}".
    virtual void ShowPlayerId(std::uint32_t id) = 0;
    // One random hint of the "|"-separated text every timeoutSeconds; nothing for an empty text.
    virtual void ShowHints(const std::string& hints, float timeoutSeconds) = 0;
    // From 0 to 1, shown as the bar and as "{0}%".
    virtual void SetProgress(float progress) = 0;
    virtual float Progress() const = 0;
    // Slides out, then deactivates.
    virtual void Hide() = 0;
};

}  // namespace kestrune
