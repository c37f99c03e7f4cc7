/*
 * Picks the game server host in a fixed order: the override for the run, the debug host from the
 * preferences, then the build's current host.
 */
#include "core/config/ServerData.h"

#include "platform/engine/PlayerPrefs.h"

namespace vornhald::config {

std::string ServerData::GetHostUrl() {
    // Returning here leaves the preference unread and _debugHostUrl unchanged.
    if (_hostOverridden) return _currentHostUrl;
    _debugHostUrl = engine::PlayerPrefs::GetString(DEBUG_HOST_KEY, "");
    if (!_debugHostUrl.empty()) return _debugHostUrl;
    return _currentHostUrl;
}

void ServerData::OverrideHost(std::string host) {
    _currentHostUrl = host;
    // The development host changes too, so IsValid() and IsDevServer() accept the override.
    _devHostUrl = std::move(host);
    _hostOverridden = true;
}

bool ServerData::IsValid(const std::string& hostUrl) const {
    if (hostUrl.empty()) return false;
    return hostUrl == _productionHostUrl || hostUrl == _devHostUrl;
}

}  // namespace vornhald::config
