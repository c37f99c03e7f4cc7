#pragma once

#include <string>

namespace vornhald::device {

// Facts about the hardware; this base answers "n/a".
class HardwareInfo {
public:
    virtual ~HardwareInfo() = default;
    virtual std::string UsedRamMemory() const { return "n/a"; }
};

}  // namespace vornhald::device
