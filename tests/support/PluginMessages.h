#pragma once

#include <string>

namespace testsupport {

// Delivers an answer of a native plug-in as the plug-in does, through engine::SendMessage.
// Throws std::runtime_error when nobody received it.
void SendPluginMessage(const std::string& objectName, const std::string& method,
                       const std::string& text);

}  // namespace testsupport
