#pragma once

namespace kestrune {

// Registers the application shell's scene components by type name (the UI scaler).
class AppComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune
