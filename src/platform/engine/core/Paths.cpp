/*
 * Turns the configured folders into absolute path strings and hands them out from one process-wide
 * optional. Set checks and cleans its input, creates folders, and only then fills the optional in
 * a single assignment. The getters go through Require, which turns a read without a current value
 * into an exception.
 */
#include "platform/engine/core/Paths.h"

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResolvedPaths {
    std::string data;
    std::string persistent;
    std::string streamingAssets;
    std::string temporaryCache;
};

std::optional<ResolvedPaths>& Current() {
    static std::optional<ResolvedPaths> paths;
    return paths;
}

// Absolute and normalised, without the trailing separator that "dir/" would leave.
fs::path Clean(const fs::path& path) {
    fs::path result = fs::absolute(path).lexically_normal();
    // After normalising, a path that ended in a separator has no filename, so "/games/a/" becomes
    // "/games/a". The root "/" has no relative part either and stays as it is.
    if (!result.has_filename() && result.has_relative_path()) result = result.parent_path();
    return result;
}

// The returned reference points into the shared optional: Reset ends its life and another Set
// changes the text behind it, so a caller that needs a lasting value must copy it.
const ResolvedPaths& Require(const char* name) {
    const auto& paths = Current();
    if (!paths) {
        throw std::logic_error(std::string("engine::Paths::") + name +
                               " read before Paths::Set was called");
    }
    return *paths;
}

}  // namespace

void Paths::Set(const PathSettings& settings) {
    if (settings.data.empty()) throw std::invalid_argument("engine::Paths::Set: data is empty");
    if (settings.persistent.empty()) {
        throw std::invalid_argument("engine::Paths::Set: persistent is empty");
    }
    const fs::path data = Clean(settings.data);
    const fs::path persistent = Clean(settings.persistent);
    // The default is joined onto an already cleaned folder and needs no cleaning itself:
    // "/games/a" gives "/games/a/StreamingAssets".
    const fs::path streamingAssets = settings.streamingAssets.empty()
                                         ? data / "StreamingAssets"
                                         : Clean(settings.streamingAssets);
    const fs::path temporaryCache =
        settings.temporaryCache.empty() ? persistent / "cache" : Clean(settings.temporaryCache);

    // Created before anything changes, so a failure leaves the former paths current.
    fs::create_directories(persistent);
    // Needs its own call, since a configured cache folder may lie outside persistent.
    fs::create_directories(temporaryCache);

    Current() = ResolvedPaths{data.string(), persistent.string(), streamingAssets.string(),
                              temporaryCache.string()};
}

void Paths::Reset() { Current().reset(); }

bool Paths::IsSet() { return Current().has_value(); }

const std::string& Paths::dataPath() { return Require("dataPath").data; }

const std::string& Paths::persistentDataPath() { return Require("persistentDataPath").persistent; }

const std::string& Paths::streamingAssetsPath() {
    return Require("streamingAssetsPath").streamingAssets;
}

const std::string& Paths::temporaryCachePath() {
    return Require("temporaryCachePath").temporaryCache;
}

}  // namespace engine
