/*
 * Describes this build's package to the current bridge if it is a recording one.
 */
#include "core/device/DesktopAndroidHost.h"

#include "platform/android/Bridge.h"
#include "platform/android/RecordingBridge.h"

namespace vornhald::device {

void DesktopAndroidHost::Prepare() {
    auto* bridge = dynamic_cast<android::RecordingBridge*>(&android::Bridge::Current());
    // The cast gives null for another kind of bridge. A package already described is kept, so
    // repeated calls change nothing.
    if (!bridge || bridge->Package()) return;
    bridge->SetPackageInfo({PACKAGE_NAME, KESTRUNE_BUNDLE_VERSION, KESTRUNE_VERSION_CODE});
}

}  // namespace vornhald::device
