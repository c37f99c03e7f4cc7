#pragma once

#include <cstdint>
#include <string>

namespace android {

// What the package manager knows of the running application: its package name and the
// version name and number it was built with.
struct PackageInfo {
    std::string packageName;
    std::string versionName;
    std::int32_t versionCode = 0;
};

}  // namespace android
