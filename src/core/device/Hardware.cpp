/*
 * Forwards hardware queries to a single platform object that lives in a static slot until Reset().
 */
#include "core/device/Hardware.h"

#include "core/device/HardwareInfoFactory.h"

namespace vornhald::device {
namespace {

std::unique_ptr<HardwareInfo>& Slot() {
    static std::unique_ptr<HardwareInfo> s_info;
    return s_info;
}

const HardwareInfo& Info() {
    auto& slot = Slot();
    // If creation throws, the slot stays empty and the next query tries again.
    if (!slot) slot = HardwareInfoFactory::Create();
    return *slot;
}

}  // namespace

std::string Hardware::UsedRamMemory() { return Info().UsedRamMemory(); }

void Hardware::Reset() { Slot().reset(); }

}  // namespace vornhald::device
