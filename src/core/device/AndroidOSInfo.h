#pragma once

#include "core/device/OSInfo.h"
#include "platform/android/JavaClass.h"

namespace vornhald::device {

// The Android answers: the build's versions, volume, API level and language come from the
// device-information plug-in, asked afresh at every read; the rest from the engine.
class AndroidOSInfo : public OSInfo {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.deviceinfo.DeviceInfoDelegate";

    AndroidOSInfo();

    std::int32_t SdkVersion() const override;
    float SystemVolume() const override;
    std::string VersionCode() const override;
    std::string Name() const override { return "OstrelleOS"; }
    std::string ExternalPlatformName() const override { return "ot"; }
    std::string Version() const override;
    std::string BundleVersion() const override;
    std::string SystemVersion() const override { return ""; }
    std::string SystemLanguage() const override;
    std::string DeviceModel() const override;
    std::string Resolution() const override;
    std::string EngineVersion() const override;
    // Version name and version code joined by a point: "1.4.2.57".
    std::string GameVersion() const override;

private:
    android::JavaClass _javaClass;
};

}  // namespace vornhald::device
