#pragma once

#include <string>

namespace vornhald::plugins {

// The system clipboard.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void Push(const std::string& message) = 0;
};

}  // namespace vornhald::plugins
