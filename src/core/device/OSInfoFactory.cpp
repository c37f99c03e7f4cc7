/*
 * Describes the package to the bridge before creating the Android object that asks for its
 * versions.
 */
#include "core/device/OSInfoFactory.h"

#include "core/device/AndroidOSInfo.h"
#include "core/device/DesktopAndroidHost.h"

namespace vornhald::device {

std::unique_ptr<OSInfo> OSInfoFactory::Create() {
    DesktopAndroidHost::Prepare();
    return std::make_unique<AndroidOSInfo>();
}

}  // namespace vornhald::device
