#pragma once

#include "core/device/OSInfo.h"

#include <memory>

namespace vornhald::device {

class OSInfoFactory {
public:
    // This build is for Android only; on the desktop the Android implementation talks to the
    // bridge stand-in, so that the same code path runs.
    static std::unique_ptr<OSInfo> Create();
};

}  // namespace vornhald::device
