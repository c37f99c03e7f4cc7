#pragma once

#include <string>
#include <string_view>

namespace engine {

// Delivers `text` to the `method` message handler (Script::ReceiveMessage) of every script on the
// active object named `objectName`, as native plug-ins answer their listener objects. Main
// thread only. A missing object or a method nobody receives is logged as an error and changes
// nothing; returns whether any handler ran. A handler that throws is logged and the others
// still run.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace engine
