/*
 * Answers static queries by forwarding them to one platform object, which the factory creates on
 * first use and a static slot holds until Reset(). The nested Android queries bypass that object
 * and talk to Java directly, starting from the current activity, so Reset() does not affect them.
 */
#include "core/device/OperatingSystem.h"

#include "core/device/AndroidUtils.h"
#include "core/device/OSInfoFactory.h"
#include "core/logging/Debug.h"

#include <fmt/format.h>

namespace vornhald::device {
namespace {

constexpr const char* ADVERTISING_ID_CLIENT =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient";

// A function-local static is built at its first use, so a query made during start-up does not
// depend on the order in which other statics are initialised.
std::unique_ptr<OSInfo>& Slot() {
    static std::unique_ptr<OSInfo> s_info;
    return s_info;
}

const OSInfo& Info() {
    auto& slot = Slot();
    // The slot is filled only after Create() succeeds; if it throws, the next query tries again.
    if (!slot) slot = OSInfoFactory::Create();
    return *slot;
}

}  // namespace

std::int32_t OperatingSystem::SdkVersion() { return Info().SdkVersion(); }
float OperatingSystem::SystemVolume() { return Info().SystemVolume(); }
std::string OperatingSystem::VersionCode() { return Info().VersionCode(); }
std::string OperatingSystem::Name() { return Info().Name(); }
std::string OperatingSystem::ExternalPlatformName() { return Info().ExternalPlatformName(); }
std::string OperatingSystem::Version() { return Info().Version(); }
std::string OperatingSystem::BundleVersion() { return Info().BundleVersion(); }
std::string OperatingSystem::SystemVersion() { return Info().SystemVersion(); }
std::string OperatingSystem::SystemLanguage() { return Info().SystemLanguage(); }
std::string OperatingSystem::DeviceModel() { return Info().DeviceModel(); }
std::string OperatingSystem::Resolution() { return Info().Resolution(); }
std::string OperatingSystem::EngineVersion() { return Info().EngineVersion(); }
std::string OperatingSystem::GameVersion() { return Info().GameVersion(); }

void OperatingSystem::Reset() { Slot().reset(); }

std::string OperatingSystem::Android::RequestAdvertisingIdentifier() {
    // The block covers the class, the request and the reading of the id, so a std::exception from
    // any of these steps ends in the same warning and empty text.
    try {
        const android::JavaClass client(ADVERTISING_ID_CLIENT);
        const auto info = client.CallStatic<android::JavaObject>("getAdvertisingIdInfo",
                                                                 AndroidUtils::CurrentActivity());
        return info.Call<std::string>("getId");
    } catch (const std::exception& error) {
        VH_LOG_WARNING(
            fmt::format("RequestAdvertisingIdentifier NotAvailable, description={}", error.what()));
        return "";
    }
}

bool OperatingSystem::Android::IsAppInstalled(const std::string& packageName) {
    // Unlike the advertising id request, this query catches nothing, so an exception from the
    // bridge reaches the caller.
    const auto packageManager =
        AndroidUtils::CurrentActivity().Call<android::JavaObject>("getPackageManager");
    // The argument is Android's flags value; 0 asks for no optional package details.
    const auto packages =
        packageManager.Call<android::JavaObject>("getInstalledPackages", std::int32_t{0});
    // The result is a Java list, so it is walked through its own size() and get(), with two bridge
    // accesses for each package examined.
    const auto count = packages.Call<std::int32_t>("size");
    for (std::int32_t i = 0; i < count; ++i) {
        const auto package = packages.Call<android::JavaObject>("get", i);
        // The whole name must match: "com.example" does not find "com.example.app". The first
        // match ends the walk.
        if (package.Get<std::string>("packageName") == packageName) return true;
    }
    return false;
}

}  // namespace vornhald::device
