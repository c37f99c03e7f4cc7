#pragma once

#include <memory>

namespace vornhald::plugins {

class IClipboard;

class ClipboardFactory {
public:
    // This build is for Android only: the Android clipboard service.
    static std::unique_ptr<IClipboard> Create();
};

}  // namespace vornhald::plugins
