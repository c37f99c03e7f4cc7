#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Packs asset files into a bundle (see AssetBundle): the files by path, and a manifest that
// lists each with its kind and options. A side file "<path>.meta.json" gives the options of
// <path> (and "type" to override the kind); it is folded into the manifest, not packed. The
// output depends on the files only (fixed times, sorted paths), so the CRC of a bundle stays
// the same from build to build.
class AssetBundleWriter {
public:
    struct File {
        std::string path;
        std::string bytes;
    };

    // Throws std::invalid_argument for a bad or repeated path or a malformed side file, and
    // std::runtime_error when packing fails.
    static std::string Pack(const std::string& name, std::vector<File> files);
    // Every regular file below `folder`, by its path relative to it.
    static std::string PackFolder(const std::filesystem::path& folder, const std::string& name);
    // Writes `bytes` to `out` through a temporary file and a rename, so that an interrupted
    // build never leaves half a bundle. Throws std::runtime_error on failure.
    static void WriteAtomically(const std::string& bytes, const std::filesystem::path& out);
};

}  // namespace engine
