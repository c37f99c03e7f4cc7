#include "core/device/Hardware.h"

#include "core/device/HardwareInfoFactory.h"

namespace vornhald::device {
namespace {

const HardwareInfo& Info() {
    static const std::unique_ptr<HardwareInfo> s_info = HardwareInfoFactory::Create();
    return *s_info;
}

}  // namespace

std::string Hardware::UsedRamMemory() { return Info().UsedRamMemory(); }

}  // namespace vornhald::device
