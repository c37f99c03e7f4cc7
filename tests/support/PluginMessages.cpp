/*
 * Sends through the engine and turns a false result into an exception, so that a test cannot
 * overlook an undelivered answer.
 */
#include "support/PluginMessages.h"

#include "platform/engine/core/SendMessage.h"

#include <stdexcept>

namespace testsupport {

void SendPluginMessage(const std::string& objectName, const std::string& method,
                       const std::string& text) {
    if (!engine::SendMessage(objectName, method, text)) {
        throw std::runtime_error("no receiver of " + method + " on " + objectName);
    }
}

}  // namespace testsupport
