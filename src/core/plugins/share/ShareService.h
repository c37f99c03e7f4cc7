#pragma once

#include <functional>
#include <string>

namespace vornhald::plugins {

// Shares a file through the system share sheet, with the implementation its factory picks at
// first use.
class ShareService {
public:
    static void SendBinaryContent(const std::string& filePath, const std::string& mimeType,
                                  const std::string& message,
                                  std::function<void(const std::string&)> callback);
};

}  // namespace vornhald::plugins
