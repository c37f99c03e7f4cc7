#pragma once

namespace kestrune {

// Registers the application shell's scene components by type name (AppContent, GameContent,
// UiScaler); once per process, at start-up, beside the UI's own components.
class AppComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune
