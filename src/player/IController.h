#pragma once

#include "core/types/Event.h"
#include "platform/di/IDisposable.h"

namespace kestrune {

class LocalData;
class ServerData;

// The contract of every feature controller: it loads its slice of the player's records once,
// tells listeners when it changed that slice, drops its session data on Clear and lets go of
// everything on Dispose, which the scope that made it calls when it ends.
class IController : public di::IDisposable {
public:
    virtual ~IController() = default;

    // Raised (no arguments) after the controller changed its slice. Listeners subscribe and
    // remove themselves by disposing their subscription.
    virtual vornhald::Event<>& OnInternalDataChanged() = 0;

    // Runs once, as the controller is made: keeps references to the controller's nested records
    // (changed in place) and prepares its session data from them.
    virtual void Load(ServerData& serverData, LocalData& localData) = 0;
    // Drops session-only data.
    virtual void Clear() = 0;
    // At the end of the session: clears the controller's own listeners, then Clear().
    void Dispose() override = 0;
};

}  // namespace kestrune
