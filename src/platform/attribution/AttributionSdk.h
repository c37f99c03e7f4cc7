#pragma once

#include <map>
#include <string>
#include <vector>

namespace attribution {

// Stand-in for the attribution SDK: the calls the game makes are recorded (and logged), and a
// test or the debug overlay delivers the SDK's callbacks to the listener object by name, as
// the native SDK does. Nothing leaves the device.
class AttributionSdk {
public:
    struct State {
        bool isDebug = false;
        bool initialized = false;
        bool started = false;
        std::string devKey;
        std::string appId;
        std::string listenerObject;
        std::string customerUserId;
        std::vector<std::string> log;
    };

    static void SetIsDebug(bool isDebug);
    // The developer key is never logged.
    static void InitSdk(const std::string& devKey, const std::string& appId,
                        const std::string& listenerObject);
    static void SetCustomerUserId(const std::string& id);
    static void StartSdk();
    static void AfLog(const std::string& method, const std::string& text);
    // The callback text as a flat dictionary of texts: JSON object members, values that are
    // not texts in their JSON form, null as the empty text. Anything else gives an empty one.
    static std::map<std::string, std::string> CallbackStringToDictionary(const std::string& text);

    // Hands a conversion-data answer to the listener object ("onConversionDataSuccess").
    static bool DeliverConversionData(const std::string& text);
    static bool DeliverConversionDataFail(const std::string& error);

    static const State& state();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace attribution
