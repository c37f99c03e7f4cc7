/*
 * Serves a key from its file when that exists, and otherwise downloads it, saves it and hands it
 * on. Every path is built from the current save folder and the name CacheFileName gives the key,
 * so reading, saving and clearing one key meet at the same file as long as the folder is
 * unchanged.
 */
#include "content/cache/FileCache.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileTimes.h"
#include "content/cache/KeyPath.h"
#include "core/storage/UniversalFile.h"
#include "platform/engine/core/SystemClock.h"

namespace kestrune::caching {

using vornhald::storage::UniversalFile;

FileCache::FileCache(std::shared_ptr<IDownloadHandler> downloadHandler)
    : _saveLocation(GetFileCacheFolder()), _downloadHandler(std::move(downloadHandler)) {}

void FileCache::Get(const std::string& key, BytesAction onDone, ErrorAction onError) {
    const std::string path = GetFilePath(key);
    if (UniversalFile::Exists(path)) {
        const std::vector<std::uint8_t> read = UniversalFile::LoadBytes(path);
        // Access-time expiry must see every read; the file system itself may note reads
        // late (relatime) or never (noatime).
        FileTimes::SetLastAccessTime(path, engine::SystemClock::UtcNow());
        // Handed on even when the access date could not be set, as that result is ignored.
        if (onDone) onDone(std::string(read.begin(), read.end()));
        return;
    }
    // Only a miss needs the handler; a cached file is served without one.
    if (!_downloadHandler) throw std::logic_error("FileCache has no download handler for " + key);
    // The completion may outlive this cache object: it keeps its own copies.
    auto saved = [folder = _saveLocation, path, onDone = std::move(onDone)](std::string bytes) {
        // Checked when the bytes arrive, not when the request starts, because Clear() may have
        // deleted the folder in between.
        if (!UniversalFile::IsDirectoryExists(folder)) UniversalFile::CreateDirectory(folder);
        UniversalFile::Save(
            path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        // This must follow the save, since it moves the bytes away.
        if (onDone) onDone(std::move(bytes));
    };
    _downloadHandler->Download(key, std::move(saved), std::move(onError));
}

void FileCache::Clear(const std::string& key) {
    const std::string path = GetFilePath(key);
    // A key without a file is a no-op, so clearing twice does no harm.
    if (UniversalFile::Exists(path)) UniversalFile::Delete(path);
}

void FileCache::Clear() {
    if (UniversalFile::IsDirectoryExists(_saveLocation))
        UniversalFile::DeleteDirectory(_saveLocation, true);
}

std::string FileCache::GetFilePath(const std::string& key) const {
    return KeyPath::Combine(_saveLocation, CacheFileName::Of(key));
}

}  // namespace kestrune::caching
