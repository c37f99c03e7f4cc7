/*
 * Defines the platform facts as virtual methods with neutral defaults, so a platform class
 * overrides just those it can answer. Callers work through this base and get a value even for a
 * fact the platform leaves out.
 */
#pragma once

#include <cstdint>
#include <string>

namespace vornhald::device {

// Facts about the operating system and the build. This base answers for a platform without an
// implementation: "n/a" and 0.
class OSInfo {
public:
    static constexpr const char* NOT_AVAILABLE = "n/a";

    // The factory hands out derived objects as unique_ptr<OSInfo>, which deletes them through this
    // base.
    virtual ~OSInfo() = default;

    virtual std::int32_t SdkVersion() const { return 0; }
    // A number has no room for "n/a", so this 0 looks the same as a silent device.
    virtual float SystemVolume() const { return 0.0f; }
    virtual std::string VersionCode() const { return NOT_AVAILABLE; }
    virtual std::string Name() const { return NOT_AVAILABLE; }
    virtual std::string ExternalPlatformName() const { return NOT_AVAILABLE; }
    virtual std::string Version() const { return NOT_AVAILABLE; }
    virtual std::string BundleVersion() const { return NOT_AVAILABLE; }
    virtual std::string SystemVersion() const { return NOT_AVAILABLE; }
    virtual std::string SystemLanguage() const { return NOT_AVAILABLE; }
    virtual std::string DeviceModel() const { return NOT_AVAILABLE; }
    virtual std::string Resolution() const { return NOT_AVAILABLE; }
    virtual std::string EngineVersion() const { return NOT_AVAILABLE; }
    virtual std::string GameVersion() const { return NOT_AVAILABLE; }
};

}  // namespace vornhald::device
