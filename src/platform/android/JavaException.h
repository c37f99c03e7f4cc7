#pragma once

#include <stdexcept>
#include <string>

namespace android {

// A failure on the Java side (a missing class, method or field, a null reference, an exception
// thrown by the plug-in) as it reaches the caller of the bridge.
class JavaException : public std::runtime_error {
public:
    explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace android
