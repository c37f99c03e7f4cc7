/*
 * Answers platform questions through static calls to the Java plug-in or from EngineSystemInfo.
 * The Java class is bound once in the constructor, but no answer is stored, so a value that
 * changes while the game runs, such as the volume, is current at each read. Plug-in calls that
 * need a context get the current activity, looked up again for each call.
 */
#include "core/device/AndroidOSInfo.h"

#include "core/device/AndroidUtils.h"
#include "core/device/EngineSystemInfo.h"

#include <fmt/format.h>

namespace vornhald::device {

AndroidOSInfo::AndroidOSInfo() : _javaClass(PLUGIN_CLASS) {}

std::int32_t AndroidOSInfo::SdkVersion() const {
    return _javaClass.CallStatic<std::int32_t>("APIVersion");
}

float AndroidOSInfo::SystemVolume() const {
    return _javaClass.CallStatic<float>("GetSystemVolume", AndroidUtils::CurrentActivity());
}

std::string AndroidOSInfo::VersionCode() const {
    // The plug-in gives an integer, while the OSInfo interface returns text.
    return std::to_string(
        _javaClass.CallStatic<std::int32_t>("GetVersionCode", AndroidUtils::CurrentActivity()));
}

std::string AndroidOSInfo::Version() const { return EngineSystemInfo::OperatingSystem(); }

std::string AndroidOSInfo::BundleVersion() const {
    return _javaClass.CallStatic<std::string>("GetBundleVersion", AndroidUtils::CurrentActivity());
}

std::string AndroidOSInfo::SystemLanguage() const {
    return _javaClass.CallStatic<std::string>("GetSystemLanguage");
}

std::string AndroidOSInfo::DeviceModel() const { return EngineSystemInfo::DeviceModel(); }

std::string AndroidOSInfo::Resolution() const {
    // EngineSystemInfo gives 0 for both sides, so the result is "0x0".
    return fmt::format("{}x{}", EngineSystemInfo::ScreenWidth(), EngineSystemInfo::ScreenHeight());
}

std::string AndroidOSInfo::EngineVersion() const { return EngineSystemInfo::EngineVersion(); }

// This makes two separate plug-in calls, each with its own activity lookup.
std::string AndroidOSInfo::GameVersion() const { return BundleVersion() + "." + VersionCode(); }

}  // namespace vornhald::device
