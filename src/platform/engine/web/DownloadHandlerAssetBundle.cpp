/*
 * Collects a downloaded bundle either in a string or in a temporary file meant for the cache, then
 * loads it. UseCache picks the path at the first chunk, or in Finish when no chunk came, and later
 * calls stick to that choice. WebRequest calls LoadCached before any transfer; when that fails,
 * the body arrives through ReceiveData and Finish turns it into bundle_. Until the file is handed
 * to Caching::Store, DropDownload removes it on failure or destruction.
 */
#include "platform/engine/web/DownloadHandlerAssetBundle.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/web/WebRequest.h"

#include <system_error>

namespace engine {

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, std::uint32_t crc)
    : url_(std::move(url)), crc_(crc) {}

// url_ is declared before cacheName_, so it already holds the moved-in URL when the name is
// derived from it.
DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, std::uint32_t version,
                                                       std::uint32_t crc)
    : url_(std::move(url)), cacheName_(Caching::NameForUrl(url_)), version_(version), crc_(crc) {}

DownloadHandlerAssetBundle::~DownloadHandlerAssetBundle() { DropDownload(); }

std::shared_ptr<AssetBundle> DownloadHandlerAssetBundle::GetContent(const WebRequest& request) {
    // The cast gives null for a missing handler and for one of another type, so both end in a null
    // bundle.
    const auto* handler =
        dynamic_cast<const DownloadHandlerAssetBundle*>(request.downloadHandler().get());
    return handler != nullptr ? handler->assetBundle() : nullptr;
}

void DownloadHandlerAssetBundle::DropDownload() {
    if (out_.is_open()) out_.close();
    if (download_.empty()) return;
    // The error_code overload does not throw on a failed removal, which matters because the
    // destructor comes through here.
    std::error_code ignored;
    std::filesystem::remove(download_, ignored);
    download_.clear();
}

bool DownloadHandlerAssetBundle::LoadCached() {
    if (!version_ || cacheName_.empty()) return false;
    const auto cached = Caching::FindCached(cacheName_, *version_, crc_);
    if (!cached) return false;
    bundle_ = AssetBundle::LoadFromFile(*cached);
    if (bundle_) return true;
    // Clearing the unreadable copy makes way for the download that follows a false result.
    Caching::ClearCachedVersion(cacheName_, *version_);
    return false;
}

bool DownloadHandlerAssetBundle::UseCache() {
    if (!version_ || uncached_) return false;
    // A file already begun keeps the answer true, so one body is not split between file and
    // memory.
    if (!download_.empty() || Caching::ready()) return true;
    // The cache lives in the persistent folder: before that is set the bundle still loads,
    // from memory, and is not kept.
    uncached_ = true;
    return false;
}

bool DownloadHandlerAssetBundle::ReceiveData(std::string_view chunk) {
    if (!UseCache()) {
        memory_.append(chunk);
        return true;
    }
    if (download_.empty()) {
        download_ = Caching::NewDownloadFile();
        out_.open(download_, std::ios::binary | std::ios::trunc);
    }
    if (out_) out_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (out_) return true;
    SetError("Cannot write the download of " + url_);
    return false;
}

bool DownloadHandlerAssetBundle::Finish(bool transferOk) {
    if (!transferOk) {
        DropDownload();
        memory_.clear();
        return true;
    }
    return UseCache() ? FinishCached() : FinishInMemory();
}

bool DownloadHandlerAssetBundle::FinishInMemory() {
    if (crc_ != 0 && AssetBundle::ComputeCrc(memory_) != crc_) {
        SetError("CRC Mismatch. Will not load AssetBundle " + url_);
        memory_.clear();
        return false;
    }
    bundle_ = AssetBundle::LoadFromMemory(std::move(memory_));
    // A moved-from string has no specified content, so it is emptied explicitly.
    memory_.clear();
    if (bundle_) return true;
    SetError("Failed to decompress data for the AssetBundle " + url_);
    return false;
}

bool DownloadHandlerAssetBundle::FinishCached() {
    if (download_.empty()) {
        // An empty body still has to pass the checks below.
        download_ = Caching::NewDownloadFile();
        out_.open(download_, std::ios::binary | std::ios::trunc);
    }
    // Closing flushes the last buffered bytes; a full disk may show up only here, so the stream is
    // checked afterwards.
    out_.close();
    if (!out_) {
        SetError("Cannot write the download of " + url_);
        DropDownload();
        return false;
    }
    std::filesystem::path stored;
    std::string error;
    // Emptying download_ hands the file over to Store: DropDownload, also run by the destructor,
    // then leaves it alone.
    const std::filesystem::path download = std::exchange(download_, {});
    if (!Caching::Store(download, cacheName_, *version_, crc_, stored, error)) {
        SetError(error);
        return false;
    }
    bundle_ = AssetBundle::LoadFromFile(stored);
    if (bundle_) return true;
    // No damaged file stays in the cache to be taken next time.
    Caching::ClearCachedVersion(cacheName_, *version_);
    SetError("Failed to decompress data for the AssetBundle " + url_);
    return false;
}

}  // namespace engine
