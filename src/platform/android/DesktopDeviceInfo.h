#pragma once

#include <string>

namespace android {

class RecordingBridge;

// The device-information plug-in as the desktop answers it: the values of this machine and of
// the package the bridge describes.
//   APIVersion()                 -> int     API_LEVEL, the platform level the stand-in speaks
//   GetSystemVolume(activity)    -> float   1 (a desktop has no system volume to read)
//   GetVersionCode(activity)     -> int     the package's version code
//   GetBundleVersion(activity)   -> String  the package's version name
//   GetSystemLanguage()          -> String  language of the process locale ("en", "de", ...)
//   UsedRamMemory()              -> String  resident memory of the process, "12.3 MB"
class DesktopDeviceInfo {
public:
    static constexpr const char* CLASS_NAME = "com.vornhald.deviceinfo.DeviceInfoDelegate";
    static constexpr int API_LEVEL = 34;

    static void Install(RecordingBridge& bridge);

    // The language code of a POSIX locale name ("de_DE.UTF-8" -> "de"); "C", "POSIX" and an
    // empty name count as English.
    static std::string LanguageOfLocale(const std::string& locale);
    // The process locale for messages, as the environment sets it.
    static std::string ProcessLocale();
    static std::string UsedMemoryText();
};

}  // namespace android
