#pragma once

#include "platform/json/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class PlayerController;
class SettingsController;

// One analytics event: its constructor fills the context with the common keys (the device and
// session part always, the player part when a player controller is given), then the event's own
// keys, each in the order first set. The sink that sends records takes "table" from it.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    // The event's class name, such as "PaymentEvent".
    virtual std::string Name() const = 0;
    const json::Value& Context() const { return _context; }

    // The "used_memory" value: the bytes in use, at most 4,294,967,295.
    static std::uint32_t UsedMemory(std::uint64_t bytes);

protected:
    AnalyticsEvent(const PlayerController* playerController,
                   const SettingsController* settingsController);

    void Set(const std::string& key, json::Value value);
    // A float keeps its own digits ("counter": 1.1, not 1.100000023841858).
    void SetFloat(const std::string& key, float value);
    // None is written null.
    void SetOptional(const std::string& key, const std::optional<std::int32_t>& value);

private:
    void AddDeviceKeys();
    void AddPlayerKeys(const PlayerController& playerController,
                       const SettingsController* settingsController);

    json::Value _context = json::Value::object();
};

}  // namespace kestrune
