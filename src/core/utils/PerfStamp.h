#pragma once

#include <string>

namespace vornhald::utils {

// A performance mark: when it was taken and what it marks. The empty stamp has time 0 and no
// tag.
struct PerfStamp {
    float time = 0.0f;
    std::string tag;
};

}  // namespace vornhald::utils
