#pragma once

#include <memory>
#include <string>

#include "content/cache/ICacheable.h"

namespace kestrune::caching {

// Bytes kept as files in one folder, one file per key, named by CacheFileName. A present file
// is served however old it is; only CacheManager's flushes age files out. Holds nothing but
// its folder and download handler, so loaders make one per request.
class FileCache : public ICacheable {
public:
    // The folder starts as the persistent data folder's "FileCache".
    explicit FileCache(std::shared_ptr<IDownloadHandler> downloadHandler);

    const std::string& SaveLocation() const { return _saveLocation; }
    void SetSaveLocation(std::string saveLocation) { _saveLocation = std::move(saveLocation); }

    const std::shared_ptr<IDownloadHandler>& DownloadHandler() const override {
        return _downloadHandler;
    }
    void SetDownloadHandler(std::shared_ptr<IDownloadHandler> downloadHandler) override {
        _downloadHandler = std::move(downloadHandler);
    }

    // A present file is read and handed to `onDone` before this returns (a read failure is
    // raised as std::system_error); otherwise the key is downloaded, written to its file and
    // handed on. A failed write is logged by the file store and the bytes are still handed on.
    void Get(const std::string& key, BytesAction onDone, ErrorAction onError) override;
    // Raises std::system_error when the file is there but cannot be deleted.
    void Clear(const std::string& key) override;
    // Deletes the whole folder; failures are logged.
    void Clear() override;

private:
    std::string GetFilePath(const std::string& key) const;

    std::string _saveLocation;
    std::shared_ptr<IDownloadHandler> _downloadHandler;
};

}  // namespace kestrune::caching
