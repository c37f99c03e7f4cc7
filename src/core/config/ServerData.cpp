#include "core/config/ServerData.h"

#include "platform/engine/PlayerPrefs.h"

namespace vornhald::config {

std::string ServerData::GetHostUrl() {
    _debugHostUrl = engine::PlayerPrefs::GetString(DEBUG_HOST_KEY, "");
    if (!_debugHostUrl.empty()) return _debugHostUrl;
    return _currentHostUrl;
}

bool ServerData::IsValid(const std::string& hostUrl) const {
    if (hostUrl.empty()) return false;
    return hostUrl == _productionHostUrl || hostUrl == _devHostUrl;
}

}  // namespace vornhald::config
