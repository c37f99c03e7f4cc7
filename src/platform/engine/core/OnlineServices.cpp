/*
 * Keeps a single flag that makes initialisation log once; after Reset clears it, the next
 * InitializeAsync sets it and logs again.
 */
#include "platform/engine/core/OnlineServices.h"

#include "platform/engine/core/Log.h"

namespace engine {
namespace {

bool initialized = false;

}  // namespace

void OnlineServices::InitializeAsync() {
    if (initialized) return;
    initialized = true;
    Log::Info("OnlineServices: initialised (no remote services on this machine)");
}

bool OnlineServices::IsInitialized() { return initialized; }

void OnlineServices::Reset() { initialized = false; }

}  // namespace engine
