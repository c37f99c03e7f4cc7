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
    // Forgets the implementation for the whole process (it holds objects of the Java side): the
    // next use asks the factory again.
    static void Reset();
};

}  // namespace vornhald::plugins
