#pragma once

#include <memory>

namespace vornhald::plugins {

class ISharesheet;

class SharesheetFactory {
public:
    // This build is for Android only: the share plug-in.
    static std::unique_ptr<ISharesheet> Create();
};

}  // namespace vornhald::plugins
