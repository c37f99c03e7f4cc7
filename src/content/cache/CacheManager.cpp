/*
 * Deletes cached files from a container's folder, either by age or by key. Flush lists the folder
 * and asks the chosen policy about each file. ClearByKey instead works out the file names a key
 * can have and deletes those that exist. A container whose folder doesn't exist counts as empty.
 */
#include "content/cache/CacheManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "content/cache/CacheFileName.h"
#include "content/cache/IExpirationPolicy.h"
#include "content/cache/KeyPath.h"
#include "content/cache/KtxSpriteHandler.h"
#include "content/cache/LastAccessPolicy.h"
#include "content/cache/LastWritePolicy.h"
#include "core/storage/UniversalFile.h"

namespace kestrune::caching {
namespace {

using vornhald::storage::UniversalFile;

// Built once on first use, then shared by all calls.
const std::map<ExpirationPolicy, std::shared_ptr<IExpirationPolicy>>& Policies() {
    static const std::map<ExpirationPolicy, std::shared_ptr<IExpirationPolicy>> policies{
        {ExpirationPolicy::LastWrite, std::make_shared<LastWritePolicy>()},
        {ExpirationPolicy::LastAccess, std::make_shared<LastAccessPolicy>()},
    };
    return policies;
}

// The files directly in the folder, listed before anything is deleted from it.
std::vector<std::string> FilesIn(const std::string& folder) {
    // Subfolders are skipped and not searched.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    return files;
}

void DeleteIfPresent(const std::string& path) {
    if (UniversalFile::Exists(path)) UniversalFile::Delete(path);
}

}  // namespace

void CacheManager::Flush(CacheContainer container, ExpirationPolicy policy, Duration expiration) {
    const std::string folder = GetContainerFolder(container);
    // Without this check the directory iterator would throw for a missing folder.
    if (!UniversalFile::IsDirectoryExists(folder)) return;
    for (const std::string& file : FilesIn(folder)) {
        if (IsExpired(file, policy, expiration)) UniversalFile::Delete(file);
    }
}

void CacheManager::ClearByKey(CacheContainer container, const std::string& key) {
    const std::string folder = GetContainerFolder(container);
    if (!UniversalFile::IsDirectoryExists(folder)) return;
    DeleteIfPresent(KeyPath::Combine(folder, CacheFileName::Of(key)));
    // A picture may also be stored under the key with the extension KtxSpriteHandler gives it.
    // That hashes to a different name, so both are tried.
    DeleteIfPresent(
        KeyPath::Combine(folder, CacheFileName::Of(KtxSpriteHandler::ChangeExtension(key))));
}

bool CacheManager::IsExpired(const std::string& file, ExpirationPolicy policy,
                             std::optional<Duration> expiration) {
    const auto found = Policies().find(policy);
    // A policy with no entry in the map never expires anything, so Flush keeps the files.
    if (found == Policies().end()) return false;
    return found->second->IsExpired(file, expiration);
}

}  // namespace kestrune::caching
