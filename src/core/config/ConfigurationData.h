#pragma once

#include "core/config/AdsData.h"
#include "core/config/LibraryData.h"
#include "core/config/ServerData.h"
#include "core/config/SupportData.h"

#include <optional>
#include <string>

namespace vornhald::config {

// The build-time settings: the resource "GameConfiguration", read once on first access and kept
// for the life of the process. The resource is a JSON object of the asset's fields:
//   {"_ads": {"_platforms": [{"Name", "Guid", "_networkFlags"}, ...]},
//    "_library": {"_embeddedLibver", "_mainLibver", "_assetVariant"},
//    "_server": {"_currentHostUrl", "_devHostUrl", "_productionHostUrl"},
//    "_support": {"_mailAddress", "_mailSubject", "_siteHost"},
//    "_projectName": ...}
class ConfigurationData {
public:
    static constexpr const char* FILE_NAME = "GameConfiguration";

    // Throws "Can't load game configuration asset" when the resource is missing or unreadable;
    // a later access tries again.
    static ConfigurationData& Instance();
    // Forgets the settings read and the host override, for the whole process: the next
    // Instance() reads them again.
    static void Unload();

    // The game server host of this run (the client's --server HOST:PORT), in place of the
    // resource's hosts and the debug overlay's; for the loaded settings and those loaded later.
    static void OverrideHost(std::string host);

    const AdsData& Ads() const { return _ads; }
    const LibraryData& Library() const { return _library; }
    ServerData& Server() { return _server; }
    const ServerData& Server() const { return _server; }
    const SupportData& Support() const { return _support; }
    const std::string& ProjectName() const { return _projectName; }

private:
    ConfigurationData(AdsData ads, LibraryData library, ServerData server, SupportData support,
                      std::string projectName)
        : _ads(std::move(ads)),
          _library(std::move(library)),
          _server(std::move(server)),
          _support(std::move(support)),
          _projectName(std::move(projectName)) {}

    static std::optional<ConfigurationData> Load();

    AdsData _ads;
    LibraryData _library;
    ServerData _server;
    SupportData _support;
    std::string _projectName;
};

}  // namespace vornhald::config
