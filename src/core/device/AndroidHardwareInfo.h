#pragma once

#include "core/device/HardwareInfo.h"
#include "platform/android/JavaClass.h"

namespace vornhald::device {

// The used memory as the device-information plug-in reports it.
class AndroidHardwareInfo : public HardwareInfo {
public:
    AndroidHardwareInfo();
    std::string UsedRamMemory() const override;

private:
    android::JavaClass _javaClass;
};

}  // namespace vornhald::device
