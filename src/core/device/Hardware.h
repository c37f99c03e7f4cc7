#pragma once

#include <string>

namespace vornhald::device {

// Hardware facts; the platform object is made on first use and kept.
class Hardware {
public:
    static std::string UsedRamMemory();
    // Forgets the platform object for the whole process: the next read makes a new one (for
    // the bridge then in place).
    static void Reset();
};

}  // namespace vornhald::device
