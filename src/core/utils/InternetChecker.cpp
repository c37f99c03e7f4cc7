/*
 * Combines the device monitor's answer with a process-wide debug switch that can only take a
 * connection away: switched on, it leaves the answer as it is.
 */
#include "core/utils/InternetChecker.h"

#include "platform/net/ConnectivityMonitor.h"

namespace vornhald::utils {

bool InternetChecker::IsConnectionAvailable() {
    const auto* monitor = net::ConnectivityMonitor::Instance();
    return monitor != nullptr && monitor->IsInternetAvailable() && DebugInternetIsOn;
}

void InternetChecker::ToggleDebugInternetConnection() { DebugInternetIsOn = !DebugInternetIsOn; }

void InternetChecker::Reset() { DebugInternetIsOn = true; }

}  // namespace vornhald::utils
