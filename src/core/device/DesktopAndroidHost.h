#pragma once

namespace vornhald::device {

// On the desktop the Java side is the bridge stand-in. Before the Android implementations ask
// it for the application's versions, it has to know the package this build is: the bundle
// version and version code compiled into the client.
class DesktopAndroidHost {
public:
    static constexpr const char* PACKAGE_NAME = "com.vornhald.kestrune";

    // Describes this build's package to the current bridge, when that is the stand-in and knows
    // no package yet (a test may have described another one).
    static void Prepare();
};

}  // namespace vornhald::device
