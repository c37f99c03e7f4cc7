#pragma once

#include <cstdint>
#include <string>

namespace vornhald::device {

// What the engine reports about the machine and its screen, read here from the desktop until
// the engine layer offers these facts itself. A headless engine has no graphics device and no
// screen: those facts read as "Headless"/"None" and 0.
class EngineSystemInfo {
public:
    // "Linux 6.1.0-18-amd64 x86_64".
    static std::string OperatingSystem();
    // The machine's product name, else "Desktop".
    static std::string DeviceModel();
    // Physical memory in megabytes.
    static std::int32_t SystemMemorySize();
    static std::string ProcessorType();
    static std::int32_t ProcessorCount();
    static std::string GraphicsDeviceName() { return "Headless"; }
    static std::string GraphicsDeviceType() { return "None"; }
    static std::int32_t MaxTextureSize() { return 0; }
    static std::int32_t GraphicsShaderLevel() { return 0; }
    // The language of the process locale by its English name ("English", "German"), or
    // "Unknown".
    static std::string SystemLanguage();
    static std::int32_t ScreenWidth() { return 0; }
    static std::int32_t ScreenHeight() { return 0; }
    static std::string EngineVersion() { return "headless 1.0"; }

    // The English name of a language code ("de" -> "German"); "Unknown" for others.
    static std::string LanguageName(const std::string& code);
};

}  // namespace vornhald::device
