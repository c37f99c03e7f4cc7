/*
 * Prepares the bridge's package details first, then creates the Android object that will send its
 * queries through the bridge.
 */
#include "core/device/HardwareInfoFactory.h"

#include "core/device/AndroidHardwareInfo.h"
#include "core/device/DesktopAndroidHost.h"

namespace vornhald::device {

std::unique_ptr<HardwareInfo> HardwareInfoFactory::Create() {
    DesktopAndroidHost::Prepare();
    return std::make_unique<AndroidHardwareInfo>();
}

}  // namespace vornhald::device
