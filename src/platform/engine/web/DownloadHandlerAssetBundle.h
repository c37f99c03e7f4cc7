#pragma once

#include "platform/engine/web/DownloadHandler.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class AssetBundle;
class WebRequest;

// Receives an asset bundle. With a version, the bundle goes through Caching: a cached copy of
// that version (and CRC) is used without any transfer, and a download enters the cache only
// whole and with a matching CRC. Without a version, or while the cache is not ready, it stays
// in memory. A CRC of 0 is not checked.
class DownloadHandlerAssetBundle : public DownloadHandler {
public:
    DownloadHandlerAssetBundle(std::string url, std::uint32_t crc);
    DownloadHandlerAssetBundle(std::string url, std::uint32_t version, std::uint32_t crc);
    ~DownloadHandlerAssetBundle() override;

    // The bundle once the request succeeded, else null.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    // The bundle of a finished asset-bundle request, else null.
    static std::shared_ptr<AssetBundle> GetContent(const WebRequest& request);

protected:
    bool ReceiveData(std::string_view chunk) override;
    bool Finish(bool transferOk) override;

private:
    friend class WebRequest;

    // Loads the cached copy when there is a good one; a damaged one is cleared.
    bool LoadCached();
    // Whether this download goes through the cache; decided with its first bytes.
    bool UseCache();
    bool FinishCached();
    bool FinishInMemory();
    void DropDownload();

    std::string url_;
    std::string cacheName_;
    std::optional<std::uint32_t> version_;
    bool uncached_ = false;
    std::uint32_t crc_ = 0;
    std::string memory_;
    std::filesystem::path download_;
    std::ofstream out_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
