#pragma once

#include <cstdint>
#include <string>

namespace vornhald::device {

// Facts about the operating system and the build, answered by one platform object made on
// first use and kept for the process. Every read asks the platform afresh.
class OperatingSystem {
public:
    static std::int32_t SdkVersion();
    static float SystemVolume();
    // Decimal text of the numeric version code.
    static std::string VersionCode();
    static std::string Name();
    // The publishing platform's code in request paths, analytics and logs ("ot").
    static std::string ExternalPlatformName();
    static std::string Version();
    static std::string BundleVersion();
    static std::string SystemVersion();
    static std::string SystemLanguage();
    static std::string DeviceModel();
    // "{width}x{height}" of the screen.
    static std::string Resolution();
    static std::string EngineVersion();
    // Bundle version, a point and the version code.
    static std::string GameVersion();
    // Forgets the platform object for the whole process: the next read makes a new one (for
    // the bridge then in place).
    static void Reset();

    class Android {
    public:
        // The advertising id of the device; the empty text (and a warning) when the platform's
        // advertising-id service cannot give one.
        static std::string RequestAdvertisingIdentifier();
        // Whether a package of exactly this name is installed.
        static bool IsAppInstalled(const std::string& packageName);
    };

    class Windows {
    public:
        static bool IsWSAPlayer() { return false; }
    };

    class iOS {
    public:
        static bool CanOpenUrl(const std::string&) { return true; }
    };

    class WebGl {
    public:
        static std::string BrowserName() { return ""; }
        static std::string BrowserVersion() { return ""; }
    };
};

}  // namespace vornhald::device
