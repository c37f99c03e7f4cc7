#pragma once

#include <cstdint>
#include <string>

namespace android {

// A reference to one object on the Java side: its class and an identity. Id 0 is null.
struct JavaRef {
    std::string className;
    std::uint64_t id = 0;

    bool IsNull() const { return id == 0; }
    bool operator==(const JavaRef& other) const { return id == other.id; }
};

}  // namespace android
