#pragma once

#include <string>
#include <utility>

namespace vornhald::config {

// The game server hosts of the build (host names, without a scheme: the server client puts
// "https://" in front) and the host override that the debug overlay keeps in the preferences.
class ServerData {
public:
    static constexpr const char* DEBUG_HOST_KEY = "DEBUG_HOST";

    ServerData() = default;
    ServerData(std::string currentHostUrl, std::string devHostUrl, std::string productionHostUrl)
        : _currentHostUrl(std::move(currentHostUrl)),
          _devHostUrl(std::move(devHostUrl)),
          _productionHostUrl(std::move(productionHostUrl)) {}

    // The override as last read by GetHostUrl or set by the debug overlay; empty for none.
    const std::string& DebugHostUrl() const { return _debugHostUrl; }
    void SetDebugHostUrl(std::string hostUrl) { _debugHostUrl = std::move(hostUrl); }
    // The host this build talks to.
    const std::string& CurrentHostUrl() const { return _currentHostUrl; }
    const std::string& DevHostUrl() const { return _devHostUrl; }
    const std::string& ProductionHostUrl() const { return _productionHostUrl; }

    // The overridden host when there is one; else reads the preference "DEBUG_HOST" into
    // DebugHostUrl and gives that host when set, else the current one.
    std::string GetHostUrl();
    // Makes `host` the current and the development host, ahead of the debug overlay's.
    void OverrideHost(std::string host);
    bool IsHostOverridden() const { return _hostOverridden; }
    // One of the two known hosts (the current one counts only as either of them).
    bool IsValid(const std::string& hostUrl) const;
    bool IsDevServer(const std::string& hostUrl) const { return hostUrl == _devHostUrl; }

private:
    std::string _debugHostUrl;
    std::string _currentHostUrl;
    std::string _devHostUrl;
    std::string _productionHostUrl;
    bool _hostOverridden = false;
};

}  // namespace vornhald::config
