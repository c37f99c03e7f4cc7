/*
 * Turns resource names into files below the Resources folder and reads them as text or as decoded
 * assets. Both ways pass the name through Inside, then try a fixed list of endings in order.
 * LoadAsset next looks in a cache keyed by file and kind, decodes on a miss and remembers the
 * result; decoding can call LoadAsset again for assets that a file refers to. The cache and the
 * set of running decodes are static state used without a lock.
 */
#include "platform/engine/assets/Resources.h"

#include "platform/engine/assets/AssetBundleDecoder.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The empty entry is the exact name. Order settles ties: with both a.json and a.txt present, "a"
// finds a.json.
constexpr std::array<std::string_view, 4> kExtensions{"", ".json", ".txt", ".bytes"};

// The path below the Resources folder, or nullopt when it points outside of it.
std::optional<fs::path> Inside(std::string_view path) {
    // System calls end a name at a zero byte, so the file opened could differ from the path
    // checked here.
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    // Inner ".." steps are folded on the text alone: "a/../b" becomes "b" and passes, "a/../../b"
    // becomes "../b" and is refused below.
    const fs::path relative = fs::path(path).lexically_normal();
    // Joining a rooted path with `/` could discard the Resources folder in front of it.
    if (relative.has_root_path()) return std::nullopt;
    const auto first = relative.begin();
    // After normalising, ".." can remain only at the front, so the first element is enough to
    // check.
    if (first != relative.end() && *first == "..") return std::nullopt;
    return relative;
}

bool IsFile(const fs::path& candidate) {
    std::error_code error;
    // The error_code overload makes a failed query count as "no file" instead of throwing.
    return fs::is_regular_file(candidate, error);
}

// Where typed assets are looked for, in this order, after the exact name.
constexpr std::array<std::string_view, 16> kAssetSuffixes{
    ".prefab.json",   ".png",        ".jpg",      ".jpeg",       ".sprite.json",
    ".atlas.json",    ".font.json",  ".mat.json", ".audio.json", ".controller.json",
    ".timeline.json", ".asset.json", ".json",     ".txt",        ".bytes",
    ".ktx2"};

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested. An empty file sets the fail bit on `text`, not on `in`, and
    // so gives an empty string.
    if (!in || in.bad()) return std::nullopt;
    return text.str();
}

// The kind a file is decoded as for the asked type: a picture asked for as a texture is
// decoded as one, and any file may be read as text.
AssetBundleDecoder::Kind KindFor(const fs::path& file, const std::type_info& type) {
    using Kind = AssetBundleDecoder::Kind;
    const Kind kind = AssetBundleDecoder::KindForPath(file.generic_string());
    if (type == typeid(TextAsset)) return Kind::TextAsset;
    // A .sprite.json stays a sprite even when a texture is asked for, since its bytes are JSON and
    // not a picture.
    if (type == typeid(Texture2D) && kind == Kind::Sprite &&
        !file.generic_string().ends_with(".sprite.json")) {
        return Kind::Texture2D;
    }
    return kind;
}

// Loaded assets by file and kind, so that a second load gives the same object.
std::map<std::string, std::vector<std::weak_ptr<Object>>>& LoadedAssets() {
    // Weak references leave the lifetime to the users. The value is a list because one file can
    // decode to several objects.
    static std::map<std::string, std::vector<std::weak_ptr<Object>>> loaded;
    return loaded;
}

// Keys of the decodes still on the call stack, used to stop circular references.
std::set<std::string>& DecodingNow() {
    static std::set<std::string> decoding;
    return decoding;
}

std::shared_ptr<Object> FirstOfType(const std::vector<std::shared_ptr<Object>>& objects,
                                    const std::type_info& type) {
    for (const auto& object : objects) {
        // Expired cache entries arrive here as null and are passed over, as are destroyed objects
        // that somebody still holds.
        if (object && object->IsAlive() && AssetBundleDecoder::IsA(*object, type)) return object;
    }
    return nullptr;
}

}  // namespace

std::optional<fs::path> Resources::Locate(std::string_view path) {
    const auto relative = Inside(path);
    if (!relative) {
        Log::Warning("Resources: refused the path \"" + std::string(path) +
                     "\", it does not stay inside the Resources folder");
        return std::nullopt;
    }
    // A trailing separator, as in "ui/", names a folder and finds nothing.
    if (relative->empty() || !relative->has_filename()) return std::nullopt;
    const fs::path base = fs::path(Paths::dataPath()) / "Resources" / *relative;
    for (const std::string_view extension : kExtensions) {
        fs::path candidate = base;
        // Appends to the name and replaces nothing, so "v1.2" becomes "v1.2.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || in.bad()) {
        Log::Warning("Resources: cannot read " + file->string());
        return std::nullopt;
    }
    return text.str();
}

std::shared_ptr<Object> Resources::LoadAsset(std::string_view path, const std::type_info& type) {
    const auto relative = Inside(path);
    if (!relative || relative->empty() || !relative->has_filename()) {
        Log::Warning("Resources: refused the path \"" + std::string(path) + "\"");
        return nullptr;
    }
    const fs::path base = fs::path(Paths::dataPath()) / "Resources" / *relative;
    std::vector<fs::path> candidates{base};
    for (const std::string_view suffix : kAssetSuffixes) {
        fs::path candidate = base;
        candidate += suffix;
        candidates.push_back(std::move(candidate));
    }
    for (const fs::path& file : candidates) {
        if (!IsFile(file) || AssetBundleDecoder::IsOptionsFile(file.generic_string())) continue;
        const AssetBundleDecoder::Kind kind = KindFor(file, type);
        // The kind is part of the key because one PNG can be loaded both as a sprite and as a
        // texture, which are separate objects.
        const std::string key = file.generic_string() + "|" + AssetBundleDecoder::NameOf(kind);
        std::vector<std::shared_ptr<Object>> objects;
        // Locking gives owning references, so a match cannot expire before it is returned.
        for (const auto& weak : LoadedAssets()[key]) objects.push_back(weak.lock());
        if (auto found = FirstOfType(objects, type)) return found;

        // An asset that names itself (a data asset, an atlas) must not decode for ever.
        if (DecodingNow().contains(key)) return nullptr;
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes) {
            Log::Warning("Resources: cannot read " + file.string());
            return nullptr;
        }
        AssetBundleDecoder::Entry entry{file.generic_string(), kind, json::Value::object()};
        fs::path optionsFile = file;
        optionsFile += ".meta.json";
        if (IsFile(optionsFile)) {
            try {
                // Options that do not parse are logged, and the asset is decoded with the empty
                // object set above.
                entry.options = json::Parse(ReadFile(optionsFile).value_or("{}"));
            } catch (const std::exception& error) {
                Log::Warning("Resources: " + optionsFile.string() + ": " + error.what());
            }
        }
        // Must be erased on success and on failure alike; a key left behind would make later loads
        // return null once the cached objects are gone.
        DecodingNow().insert(key);
        try {
            objects = AssetBundleDecoder::Decode(
                entry, *bytes, [](std::string_view name, const std::type_info& wanted) {
                    return LoadAsset(name, wanted);
                });
        } catch (const std::exception& error) {
            DecodingNow().erase(key);
            Log::Warning(std::string("Resources: ") + error.what());
            // A failed decode ends the search; later candidates are not tried.
            return nullptr;
        }
        DecodingNow().erase(key);
        std::vector<std::weak_ptr<Object>>& known = LoadedAssets()[key];
        known.assign(objects.begin(), objects.end());
        // Without an object of the asked type the next candidate gets its turn: if
        // Main.prefab.json yields no texture, Main.png is tried.
        if (auto found = FirstOfType(objects, type)) return found;
    }
    return nullptr;
}

}  // namespace engine
