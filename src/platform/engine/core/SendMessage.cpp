/*
 * Finds an active object by name, gathers the matching handlers of its scripts and calls each with
 * the same text. Both lookup failures return before any handler has been called.
 */
#include "platform/engine/core/SendMessage.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Script.h"

#include <exception>
#include <vector>

namespace engine {

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    GameObject* object = GameObject::Find(objectName);
    if (object == nullptr) {
        Log::Error("SendMessage: no active object named '" + std::string(objectName) + "'");
        return false;
    }
    // Copies of the handlers: one may add or remove components of the object.
    std::vector<Script::MessageHandler> handlers;
    for (const Script* script : object->GetComponents<Script>()) {
        if (const Script::MessageHandler* handler = script->FindMessageHandler(method)) {
            handlers.push_back(*handler);
        }
    }
    if (handlers.empty()) {
        Log::Error("SendMessage: " + std::string(method) + " has no receiver on '" +
                   std::string(objectName) + "'");
        return false;
    }
    // The loop uses only the copied handlers, not the component list. The try block sits inside it
    // so that one exception ends one call, not the delivery.
    for (const Script::MessageHandler& handler : handlers) {
        try {
            handler(text);
        } catch (...) {
            Log::Exception(std::current_exception(), "SendMessage " + std::string(method));
        }
    }
    // Reached even when every handler threw: the result says that receivers were found, not that
    // they succeeded.
    return true;
}

}  // namespace engine
