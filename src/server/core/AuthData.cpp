/*
 * Holds the server client's connection settings and raises OnHostChanged after a new host is
 * stored, so handlers already read the new values.
 */
#include "server/core/AuthData.h"

#include "core/config/ConfigurationData.h"

namespace vornhald::server {

AuthData::AuthData(std::string project, std::string serverKey, std::string platformId,
                   std::string platform, std::optional<std::string> apiUrl,
                   std::string platformName)
    : project(std::move(project)),
      serverKey(std::move(serverKey)),
      platform(std::move(platform)),
      platformId(std::move(platformId)),
      apiUrl(std::move(apiUrl)),
      platformName(std::move(platformName)) {}

bool AuthData::Redirect(const std::optional<std::string>& newProcessId,
                        const std::optional<std::string>& newHost) {
    // None and "" are different: pid starts as "", so a first Redirect with no process id counts
    // as a change even for the same host.
    if (newProcessId == pid && newHost == apiUrl) return false;
    pid = newProcessId;
    apiUrl = newHost;
    OnHostChanged.Raise();
    return true;
}

// Leaves pid as it is and raises the event even if the host was already this one.
void AuthData::SwitchToDevServer() {
    apiUrl = config::ConfigurationData::Instance().Server().DevHostUrl();
    OnHostChanged.Raise();
}

void AuthData::SwitchToProdServer() {
    apiUrl = config::ConfigurationData::Instance().Server().ProductionHostUrl();
    OnHostChanged.Raise();
}

void AuthData::ChangePlatformName(std::string name) { platformName = std::move(name); }

}  // namespace vornhald::server
