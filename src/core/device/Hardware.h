#pragma once

#include <string>

namespace vornhald::device {

// Hardware facts; the platform object is made on first use and kept.
class Hardware {
public:
    static std::string UsedRamMemory();
};

}  // namespace vornhald::device
