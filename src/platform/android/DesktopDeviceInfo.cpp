/*
 * Answers the device-information calls of one Java class with values taken from the desktop
 * process and from the bridge's package description. Install registers a handler for each Java
 * method; the package, locale and memory use are read when a call arrives, not at registration.
 * Wrong argument counts and an absent package surface as JavaException, worded like the Java
 * error.
 */
#include "platform/android/DesktopDeviceInfo.h"

#include "platform/android/JavaException.h"
#include "platform/android/RecordingBridge.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace android {
namespace {

// Only the number of arguments is checked; their values are ignored by the handlers.
void ExpectArgs(const JavaCall& call, std::size_t count) {
    if (call.args.size() == count) return;
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{} takes {} arguments",
                                    call.className, call.member, count));
}

const PackageInfo& PackageOf(const RecordingBridge& bridge) {
    if (!bridge.Package()) {
        throw JavaException("android.content.pm.PackageManager$NameNotFoundException");
    }
    return *bridge.Package();
}

}  // namespace

void DesktopDeviceInfo::Install(RecordingBridge& bridge) {
    bridge.Answer(CLASS_NAME, "APIVersion", [](const JavaCall& call) {
        ExpectArgs(call, 0);
        return JavaValue(static_cast<std::int32_t>(API_LEVEL));
    });
    bridge.Answer(CLASS_NAME, "GetSystemVolume", [](const JavaCall& call) {
        ExpectArgs(call, 1);
        return JavaValue(1.0f);
    });
    // The handler holds a reference to the bridge, so the bridge must outlive it.
    bridge.Answer(CLASS_NAME, "GetVersionCode", [&bridge](const JavaCall& call) {
        ExpectArgs(call, 1);
        return JavaValue(PackageOf(bridge).versionCode);
    });
    bridge.Answer(CLASS_NAME, "GetBundleVersion", [&bridge](const JavaCall& call) {
        ExpectArgs(call, 1);
        return JavaValue(PackageOf(bridge).versionName);
    });
    bridge.Answer(CLASS_NAME, "GetSystemLanguage", [](const JavaCall& call) {
        ExpectArgs(call, 0);
        return JavaValue(LanguageOfLocale(ProcessLocale()));
    });
    bridge.Answer(CLASS_NAME, "UsedRamMemory", [](const JavaCall& call) {
        ExpectArgs(call, 0);
        return JavaValue(UsedMemoryText());
    });
}

// Lowercases what precedes the first separator: "pt_BR.UTF-8" gives "pt", while "C.UTF-8" gives
// "c" and therefore "en", as an empty locale does.
std::string DesktopDeviceInfo::LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language;
}

std::string DesktopDeviceInfo::ProcessLocale() {
    // The POSIX order of precedence for the messages category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the next name is tried.
        if (value && *value) return value;
    }
    return {};
}

std::string DesktopDeviceInfo::UsedMemoryText() {
    // statm: total program size, then the resident set, both in pages.
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    // Covers both a file that can't be opened and one that doesn't parse.
    if (!(statm >> sizePages >> residentPages)) return "n/a";
    const double bytes =
        static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 25600 resident pages are 104857600 bytes, shown as "100.0 MB".
    return fmt::format("{:.1f} MB", bytes / (1024.0 * 1024.0));
}

}  // namespace android
