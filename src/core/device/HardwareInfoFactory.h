#pragma once

#include "core/device/HardwareInfo.h"

#include <memory>

namespace vornhald::device {

class HardwareInfoFactory {
public:
    // Android only, as OSInfoFactory.
    static std::unique_ptr<HardwareInfo> Create();
};

}  // namespace vornhald::device
