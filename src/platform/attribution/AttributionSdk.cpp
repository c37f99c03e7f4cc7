/*
 * Keeps the state of the attribution calls in one process-wide object and notes each recorded call
 * both there and in the engine log. The calls do not check their order, so started can be true
 * while initialized is false. InitSdk has to come before a delivery, though, because it stores the
 * listener name that both Deliver methods send to.
 */
#include "platform/attribution/AttributionSdk.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SendMessage.h"
#include "platform/json/Value.h"

#include <exception>

namespace attribution {
namespace {

// Built on first use, so it does not depend on the order in which other static objects are
// initialized.
AttributionSdk::State& Shared() {
    static AttributionSdk::State state;
    return state;
}

void Note(std::string line) {
    // The engine log is written first because the next step moves the text away. The prefix goes
    // only there; State::log keeps the bare line.
    engine::Log::Write(engine::LogType::Log, "[Attribution] " + line);
    Shared().log.push_back(std::move(line));
}

}  // namespace

void AttributionSdk::SetIsDebug(bool isDebug) {
    Shared().isDebug = isDebug;
    Note(std::string("setIsDebug ") + (isDebug ? "true" : "false"));
}

void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                             const std::string& listenerObject) {
    auto& state = Shared();
    state.devKey = devKey;
    state.appId = appId;
    state.listenerObject = listenerObject;
    state.initialized = true;
    Note("initSDK " + appId + " " + listenerObject);
}

void AttributionSdk::SetCustomerUserId(const std::string& id) {
    Shared().customerUserId = id;
    Note("setCustomerUserId " + id);
}

void AttributionSdk::StartSdk() {
    Shared().started = true;
    Note("startSDK");
}

void AttributionSdk::AfLog(const std::string& method, const std::string& text) {
    Note(method + ": " + text);
}

std::map<std::string, std::string> AttributionSdk::CallbackStringToDictionary(
    const std::string& text) {
    std::map<std::string, std::string> result;
    try {
        const auto document = json::Parse(text);
        if (!document.is_object()) return result;
        for (const auto& [key, value] : document.items()) {
            if (value.is_string()) {
                result[key] = value.get<std::string>();
            } else if (!value.is_null()) {
                // Nested objects and arrays are not flattened: each stays one entry holding its
                // JSON text.
                result[key] = json::Dump(value);
            } else {
                result[key] = "";
            }
        }
    } catch (const std::exception&) {
        // Drops entries gathered before the exception, so the caller gets the whole dictionary or
        // an empty one, never a part.
        result.clear();
    }
    return result;
}

bool AttributionSdk::DeliverConversionData(const std::string& text) {
    return engine::SendMessage(Shared().listenerObject, "onConversionDataSuccess", text);
}

bool AttributionSdk::DeliverConversionDataFail(const std::string& error) {
    return engine::SendMessage(Shared().listenerObject, "onConversionDataFail", error);
}

const AttributionSdk::State& AttributionSdk::state() { return Shared(); }

// Assigns into the same object, so a reference obtained from state() stays valid and shows the
// cleared values.
void AttributionSdk::Reset() { Shared() = State{}; }

}  // namespace attribution
