/*
 * Reads the configuration resource into plain structs, converts them into a ConfigurationData and
 * keeps a single instance. Instance loads it on first use and applies a stored host override;
 * OverrideHost works before or after that load. Unload discards both, so the next Instance starts
 * from the resource alone.
 */
#include "core/config/ConfigurationData.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/json/JsonUtility.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace vornhald::config {
namespace {

// The asset's serialised fields, as the resource holds them.
struct PlatformAsset {
    // The member names double as the JSON keys through JSON_FIELDS below, so renaming one changes
    // which key is read.
    std::string Name;
    std::string Guid;
    std::int32_t _networkFlags = 0;
};
struct AdsAsset {
    std::vector<PlatformAsset> _platforms;
};
struct LibraryAsset {
    std::string _embeddedLibver;
    std::string _mainLibver;
    std::string _assetVariant;
};
struct ServerAsset {
    std::string _currentHostUrl;
    std::string _devHostUrl;
    std::string _productionHostUrl;
};
struct SupportAsset {
    std::string _mailAddress;
    std::string _mailSubject;
    std::string _siteHost;
};
struct ConfigurationAsset {
    AdsAsset _ads;
    LibraryAsset _library;
    ServerAsset _server;
    SupportAsset _support;
    std::string _projectName;
};

JSON_FIELDS(PlatformAsset, Name, Guid, _networkFlags)
JSON_FIELDS(AdsAsset, _platforms)
JSON_FIELDS(LibraryAsset, _embeddedLibver, _mainLibver, _assetVariant)
JSON_FIELDS(ServerAsset, _currentHostUrl, _devHostUrl, _productionHostUrl)
JSON_FIELDS(SupportAsset, _mailAddress, _mailSubject, _siteHost)
JSON_FIELDS(ConfigurationAsset, _ads, _library, _server, _support, _projectName)

std::optional<ConfigurationData> s_instance;
// Empty means that no override is set.
std::string s_hostOverride;

}  // namespace

std::optional<ConfigurationData> ConfigurationData::Load() {
    const auto text = engine::Resources::LoadText(FILE_NAME);
    // A missing resource returns here without a log line of its own, while text that cannot be
    // parsed is logged below; the caller gets nullopt either way.
    if (!text) return std::nullopt;
    ConfigurationAsset asset;
    try {
        asset = json::FromJson<ConfigurationAsset>(*text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(FILE_NAME) + ": " + error.what());
        return std::nullopt;
    }
    std::vector<AdsData::Platform> platforms;
    for (const auto& platform : asset._ads._platforms) {
        platforms.emplace_back(platform.Name, platform.Guid, platform._networkFlags);
    }
    const auto& library = asset._library;
    const auto& server = asset._server;
    return ConfigurationData(
        AdsData(std::move(platforms)),
        LibraryData(library._embeddedLibver, library._mainLibver, library._assetVariant),
        ServerData(server._currentHostUrl, server._devHostUrl, server._productionHostUrl),
        SupportData{asset._support._mailAddress, asset._support._mailSubject,
                    asset._support._siteHost},
        asset._projectName);
}

ConfigurationData& ConfigurationData::Instance() {
    if (!s_instance) {
        // A failed load leaves the instance empty, so each later call tries again before it
        // throws.
        s_instance = Load();
        if (s_instance && !s_hostOverride.empty()) s_instance->_server.OverrideHost(s_hostOverride);
    }
    if (!s_instance) throw std::runtime_error("Can't load game configuration asset");
    return *s_instance;
}

// Ends the life of the object that Instance handed out references to, so none of them may be used
// afterwards.
void ConfigurationData::Unload() {
    s_instance.reset();
    s_hostOverride.clear();
}

void ConfigurationData::OverrideHost(std::string host) {
    // Kept for a later load too. An empty host drops the stored override, but an instance that is
    // already loaded keeps the host it has.
    s_hostOverride = std::move(host);
    if (s_instance && !s_hostOverride.empty()) s_instance->_server.OverrideHost(s_hostOverride);
}

}  // namespace vornhald::config
