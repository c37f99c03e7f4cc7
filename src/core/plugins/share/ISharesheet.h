#pragma once

#include <functional>
#include <string>

namespace vornhald::plugins {

// The system share sheet for a file.
class ISharesheet {
public:
    virtual ~ISharesheet() = default;

    // `callback` hears the package name of the app the user shared to.
    virtual void SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                   const std::string& message,
                                   std::function<void(const std::string&)> callback) = 0;
};

}  // namespace vornhald::plugins
