/*
 * Keeps downloaded bundles on disk, one folder per name and version, and answers lookups from the
 * file system alone, with no index in memory. A download is written to a path from NewDownloadFile
 * and then handed to Store, which checks its CRC, records it in an info file and moves the data
 * in. FindCached is the lookup behind IsVersionCached and compares the recorded CRC, not one
 * computed anew. Names are checked before they become part of a path, so that lookups and removals
 * stay inside the cache folder.
 */
#include "platform/engine/assets/Caching.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/Paths.h"
#include "platform/json/Value.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFile = "__data";
constexpr const char* kInfoFile = "__info";

// Refusing a leading dot rules out "." and ".." along with hidden files; refusing separators keeps
// the name to a single folder level.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Zero-padded lowercase hex, so version 26 becomes "0000001a". ParseVersion reads it back.
std::string VersionFolder(std::uint32_t version) { return fmt::format("{:08x}", version); }

std::optional<std::uint32_t> ParseVersion(const std::string& folder) {
    // Exactly eight hex digits always fit 32 bits, so the parse cannot overflow; the end check
    // below refuses names with other characters in them, such as "0000001x".
    if (folder.size() != 8) return std::nullopt;
    std::uint32_t version = 0;
    const auto [end, error] =
        std::from_chars(folder.data(), folder.data() + folder.size(), version, 16);
    if (error != std::errc{} || end != folder.data() + folder.size()) return std::nullopt;
    return version;
}

std::optional<std::uint32_t> ReadCrc(const fs::path& info) {
    std::ifstream in(info);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const json::Value parsed = json::Parse(text.str());
        // Only the number as Store writes it: a float, a negative or a wider number would be
        // cut to 32 bits (or, for a float out of range, be undefined) and could match by chance.
        const json::Value& crc = parsed.at("crc");
        if (!crc.is_number_unsigned() ||
            crc.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(crc.get<std::uint64_t>());
    } catch (const std::exception&) {
        // Malformed JSON or a missing "crc" counts as no CRC at all, which FindCached treats as a
        // mismatch.
        return std::nullopt;
    }
}

bool RemoveAll(const fs::path& path) {
    std::error_code error;
    // Removing a path that does not exist is no error, so clearing something that was never cached
    // succeeds.
    fs::remove_all(path, error);
    return !error;
}

// rename, or copy and remove where the two folders lie on different file systems.
bool MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code code;
    fs::rename(from, to, code);
    if (!code) return true;
    // Copied beside the target first, so that the target never exists half-written.
    fs::path partial = to;
    partial += ".part";
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, code);
    if (!code) fs::rename(partial, to, code);
    if (code) {
        fs::remove(partial, code);
        error = "cannot store " + to.string() + ": " + code.message();
        return false;
    }
    // A source that cannot be removed is left behind without failing the move, as the target is
    // complete by now.
    fs::remove(from, code);
    return true;
}

}  // namespace

bool Caching::ready() { return Paths::IsSet(); }

fs::path Caching::cachePath() { return fs::path(Paths::persistentDataPath()) / "BundleCache"; }

std::string Caching::NameForUrl(std::string_view url) {
    // For "a/b/ui.main.bundle?v=3" the query goes first, then the folders, then the last
    // extension, leaving "ui.main". Cutting the query first matters, since it may hold slashes and
    // dots of its own.
    const std::size_t end = url.find_first_of("?#");
    std::string_view path = url.substr(0, end);
    const std::size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    // A dot in first place is not taken for an extension: ".bundle" stays whole and is then
    // refused by IsPlainName, giving an empty name.
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return IsPlainName(file) ? std::string(file) : std::string();
}

bool Caching::IsVersionCached(std::string_view name, std::uint32_t version) {
    // A CRC of 0 accepts whatever is stored, so only the presence of the data file counts.
    return FindCached(name, version, 0).has_value();
}

std::vector<std::uint32_t> Caching::GetCachedVersions(std::string_view name) {
    std::vector<std::uint32_t> versions;
    if (!IsPlainName(name) || !ready()) return versions;
    const fs::path folder = cachePath() / std::string(name);
    std::error_code error;
    // A missing folder sets error at once, which skips the loop and gives an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto version = ParseVersion(it->path().filename().string());
        // Folders with other names, or without a data file, are passed over.
        if (version && fs::is_regular_file(it->path() / kDataFile)) versions.push_back(*version);
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool Caching::ClearCachedVersion(std::string_view name, std::uint32_t version) {
    if (!IsPlainName(name) || !ready()) return false;
    return RemoveAll(cachePath() / std::string(name) / VersionFolder(version));
}

bool Caching::ClearAllCachedVersions(std::string_view name) {
    // The name check matters most here: an empty name would make the path below the cache root
    // itself and remove every bundle.
    if (!IsPlainName(name) || !ready()) return false;
    return RemoveAll(cachePath() / std::string(name));
}

bool Caching::ClearCache() {
    if (!ready()) return false;
    // Takes the root folder along; Store creates the folders it needs again.
    return RemoveAll(cachePath());
}

std::optional<fs::path> Caching::FindCached(std::string_view name, std::uint32_t version,
                                            std::uint32_t crc) {
    if (!IsPlainName(name) || !ready()) return std::nullopt;
    const fs::path folder = cachePath() / std::string(name) / VersionFolder(version);
    const fs::path data = folder / kDataFile;
    std::error_code error;
    if (!fs::is_regular_file(data, error)) return std::nullopt;
    // The info file is not consulted here, so a missing or unreadable one matters only to callers
    // that ask for a CRC.
    if (crc == 0) return data;
    const auto stored = ReadCrc(folder / kInfoFile);
    if (!stored || *stored != crc) return std::nullopt;
    return data;
}

fs::path Caching::NewDownloadFile() {
    static std::atomic<unsigned> next{0};
    const fs::path folder = fs::path(Paths::temporaryCachePath()) / "BundleDownloads";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The process id keeps processes apart and the atomic counter keeps calls within one apart, as
    // in "4711-1.download" and "4711-2.download".
    return folder / fmt::format("{}-{}.download", static_cast<long>(getpid()), ++next);
}

bool Caching::Store(const fs::path& download, std::string_view name, std::uint32_t version,
                    std::uint32_t crc, fs::path& stored, std::string& error) {
    std::error_code ignored;
    if (!IsPlainName(name)) {
        fs::remove(download, ignored);
        error = "Invalid cache name '" + std::string(name) + "'";
        return false;
    }
    const std::uint32_t actual = AssetBundle::ComputeFileCrc(download);
    // Checked before the version folder is touched, so a bad download leaves an earlier copy of
    // that version in place.
    if (crc != 0 && actual != crc) {
        fs::remove(download, ignored);
        error = fmt::format(
            "CRC Mismatch. Provided {}, calculated {} from data. Will not load "
            "AssetBundle '{}'",
            crc, actual, name);
        return false;
    }
    const fs::path folder = cachePath() / std::string(name) / VersionFolder(version);
    // Clears the old data and info together, so that a new CRC never stands beside old data.
    RemoveAll(folder);
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        fs::remove(download, ignored);
        error = "cannot create " + folder.string() + ": " + code.message();
        return false;
    }
    // The info goes first: a data file without info never passes a CRC lookup.
    {
        std::ofstream info(folder / kInfoFile, std::ios::trunc);
        // Records the computed CRC rather than the requested one, so a bundle stored with 0 can
        // still be found later by its real CRC.
        info << json::Dump({{"crc", actual}});
        if (!info) {
            fs::remove(download, ignored);
            RemoveAll(folder);
            error = "cannot write " + (folder / kInfoFile).string();
            return false;
        }
    }
    stored = folder / kDataFile;
    // Until this move succeeds the folder has no data file, and lookups report the version as not
    // cached.
    if (!MoveFile(download, stored, error)) {
        fs::remove(download, ignored);
        RemoveAll(folder);
        return false;
    }
    return true;
}

}  // namespace engine
