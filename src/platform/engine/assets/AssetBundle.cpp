#include "platform/engine/assets/AssetBundle.h"

#include "platform/engine/assets/AssetBundleCreateRequest.h"
#include "platform/engine/assets/AssetBundleDecoder.h"
#include "platform/engine/assets/AssetBundleRequest.h"
#include "platform/engine/core/Log.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {

// What a bundle holds: the manifest entries, the file bytes and the objects decoded so far.
// Templates keep it (not the bundle) to find their assets, so they outlive Unload(false).
struct AssetBundle::Contents : std::enable_shared_from_this<AssetBundle::Contents> {
    struct Item {
        AssetBundleDecoder::Entry entry;
        std::string bytes;
        std::string assetName;
        std::vector<std::weak_ptr<Object>> decoded;
        bool decodedOnce = false;
        // An asset that names itself (a data asset, an atlas) must not decode for ever.
        bool decoding = false;
    };

    std::string name;
    std::vector<Item> items;
    bool destroyed = false;

    // The objects of an item, decoded on first use; empty when it does not decode (logged).
    std::vector<std::shared_ptr<Object>> ObjectsOf(Item& item);
    std::shared_ptr<Object> Find(std::string_view name, const std::type_info& type);
    AssetLookup Lookup();
};

namespace {

constexpr const char* kManifest = "manifest.json";

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::string WithoutExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

bool NameMatches(const AssetBundle::Contents::Item& item, std::string_view name) {
    const std::string& path = item.entry.path;
    return SameText(path, name) || SameText(WithoutExtension(path), name) ||
           SameText(item.assetName, name);
}

class ZipReader {
public:
    explicit ZipReader(const std::string& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source != nullptr) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (archive_ == nullptr) zip_source_free(source);
        }
        if (archive_ == nullptr) problem_ = zip_error_strerror(&error);
        zip_error_fini(&error);
    }
    ~ZipReader() {
        if (archive_ != nullptr) zip_discard(archive_);
    }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool ok() const { return archive_ != nullptr; }
    const std::string& problem() const { return problem_; }

    std::optional<std::string> Read(const std::string& path) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_, path.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
            return std::nullopt;
        zip_file_t* file = zip_fopen(archive_, path.c_str(), 0);
        if (file == nullptr) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
        return bytes;
    }

private:
    zip_t* archive_ = nullptr;
    std::string problem_;
};

std::shared_ptr<AssetBundle::Contents> ReadContents(const std::string& bytes,
                                                    const std::string& fallbackName) {
    ZipReader zip(bytes);
    if (!zip.ok()) throw std::runtime_error("not a bundle (" + zip.problem() + ")");
    const std::optional<std::string> manifestText = zip.Read(kManifest);
    if (!manifestText) throw std::runtime_error("the bundle has no manifest.json");
    const json::Value manifest = json::Parse(*manifestText);
    auto contents = std::make_shared<AssetBundle::Contents>();
    contents->name = manifest.value("name", fallbackName);
    for (const json::Value& asset : manifest.at("assets")) {
        AssetBundle::Contents::Item item;
        item.entry.path = asset.at("path").get<std::string>();
        const std::string type = asset.value(
            "type", AssetBundleDecoder::NameOf(AssetBundleDecoder::KindForPath(item.entry.path)));
        const auto kind = AssetBundleDecoder::KindNamed(type);
        if (!kind) throw std::runtime_error("unknown asset type '" + type + "'");
        item.entry.kind = *kind;
        item.entry.options = asset.value("options", json::Value::object());
        std::optional<std::string> file = zip.Read(item.entry.path);
        if (!file) throw std::runtime_error("the asset '" + item.entry.path + "' is missing");
        item.bytes = std::move(*file);
        item.assetName = AssetBundleDecoder::AssetName(item.entry.path);
        contents->items.push_back(std::move(item));
    }
    return contents;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

std::shared_ptr<AssetBundle> Open(std::string bytes, std::uint32_t crc, const std::string& origin,
                                  const std::string& fallbackName) {
    if (crc != 0) {
        const std::uint32_t actual = AssetBundle::ComputeCrc(bytes);
        if (actual != crc) {
            Log::Error(
                fmt::format("CRC Mismatch. Provided {}, calculated {} from data. Will not "
                            "load AssetBundle '{}'",
                            crc, actual, origin));
            return nullptr;
        }
    }
    try {
        auto contents = ReadContents(bytes, fallbackName);
        std::string name = contents->name;
        return Object::Make<AssetBundle>(std::move(name), std::move(contents));
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("Failed to read data for the AssetBundle '{}': {}", origin, error.what()));
        return nullptr;
    }
}

}  // namespace

std::vector<std::shared_ptr<Object>> AssetBundle::Contents::ObjectsOf(Item& item) {
    std::vector<std::shared_ptr<Object>> objects;
    bool complete = item.decodedOnce;
    for (const auto& weak : item.decoded) {
        auto object = weak.lock();
        if (!object) complete = false;
        objects.push_back(std::move(object));
    }
    if (complete) return objects;
    if (item.decoding) return {};
    item.decoding = true;
    try {
        objects = AssetBundleDecoder::Decode(item.entry, item.bytes, Lookup());
    } catch (const std::exception& error) {
        item.decoding = false;
        Log::Error(fmt::format("AssetBundle '{}': {}", name, error.what()));
        return {};
    }
    item.decoding = false;
    item.decoded.assign(objects.begin(), objects.end());
    item.decodedOnce = true;
    return objects;
}

std::shared_ptr<Object> AssetBundle::Contents::Find(std::string_view wanted,
                                                    const std::type_info& type) {
    if (destroyed) return nullptr;
    for (Item& item : items) {
        if (!NameMatches(item, wanted)) continue;
        for (const auto& object : ObjectsOf(item)) {
            if (object && object->IsAlive() && AssetBundleDecoder::IsA(*object, type))
                return object;
        }
    }
    return nullptr;
}

AssetLookup AssetBundle::Contents::Lookup() {
    // Templates hold the contents, which hold their decoded objects only weakly: no cycle.
    std::shared_ptr<Contents> self = shared_from_this();
    return [self](std::string_view wanted, const std::type_info& type) {
        return self->Find(wanted, type);
    };
}

AssetBundle::AssetBundle(std::string name, std::shared_ptr<Contents> contents)
    : Object(std::move(name)), contents_(std::move(contents)) {}

AssetBundle::~AssetBundle() = default;

std::uint32_t AssetBundle::ComputeCrc(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB at a time.
    constexpr std::size_t kChunk = 1u << 30;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        const std::size_t size = std::min(kChunk, bytes.size() - at);
        crc =
            crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(size));
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t AssetBundle::ComputeFileCrc(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? ComputeCrc(*bytes) : 0;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       std::uint32_t crc) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        Log::Error("Unable to open archive file: " + path.string());
        return nullptr;
    }
    return Open(std::move(*bytes), crc, path.string(), path.stem().string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::uint32_t crc) {
    return Open(std::move(bytes), crc, "<memory>", "memory");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::filesystem::path& path, std::uint32_t crc) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    AsyncOperation::RunNextFrame(
        [request, path, crc] { request->Finish(LoadFromFile(path, crc)); });
    return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::string bytes,
                                                                           std::uint32_t crc) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    auto held = std::make_shared<std::string>(std::move(bytes));
    AsyncOperation::RunNextFrame(
        [request, held, crc] { request->Finish(LoadFromMemory(std::move(*held), crc)); });
    return request;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!contents_) return names;
    for (const auto& item : contents_->items) names.push_back(item.entry.path);
    return names;
}

bool AssetBundle::Contains(std::string_view name) const {
    if (!contents_) return false;
    return std::any_of(contents_->items.begin(), contents_->items.end(),
                       [name](const Contents::Item& item) { return NameMatches(item, name); });
}

void AssetBundle::Keep(const std::vector<std::shared_ptr<Object>>& objects) {
    for (const auto& object : objects) {
        if (object && std::find(loaded_.begin(), loaded_.end(), object) == loaded_.end())
            loaded_.push_back(object);
    }
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view name, const std::type_info& type) {
    if (!contents_) {
        Log::Error(
            fmt::format("AssetBundle '{}' is unloaded: cannot load '{}'", this->name(), name));
        return nullptr;
    }
    for (auto& item : contents_->items) {
        if (!NameMatches(item, name)) continue;
        const std::vector<std::shared_ptr<Object>> objects = contents_->ObjectsOf(item);
        Keep(objects);
        for (const auto& object : objects) {
            if (AssetBundleDecoder::IsA(*object, type)) return object;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAllAssets(const std::type_info& type) {
    std::vector<std::shared_ptr<Object>> all;
    if (!contents_) return all;
    for (auto& item : contents_->items) {
        // Decoding every entry to find a few atlases would cost the whole bundle's work and
        // memory.
        if (!AssetBundleDecoder::MayDecodeTo(item.entry.kind, type)) continue;
        const std::vector<std::shared_ptr<Object>> objects = contents_->ObjectsOf(item);
        Keep(objects);
        for (const auto& object : objects) {
            if (AssetBundleDecoder::IsA(*object, type)) all.push_back(object);
        }
    }
    return all;
}

std::vector<std::shared_ptr<Object>> AssetBundle::LoadAssetWithSubAssets(
    std::string_view name, const std::type_info& type) {
    std::vector<std::shared_ptr<Object>> found;
    if (!contents_) return found;
    for (auto& item : contents_->items) {
        if (!NameMatches(item, name)) continue;
        const std::vector<std::shared_ptr<Object>> objects = contents_->ObjectsOf(item);
        Keep(objects);
        for (const auto& object : objects) {
            if (AssetBundleDecoder::IsA(*object, type)) found.push_back(object);
        }
        if (!found.empty()) return found;
    }
    return found;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                const std::type_info& type) {
    auto request = std::make_shared<AssetBundleRequest>();
    auto self = std::static_pointer_cast<AssetBundle>(SharedSelf());
    AsyncOperation::RunNextFrame([request, self, wanted = std::string(name), &type] {
        std::vector<std::shared_ptr<Object>> found;
        if (auto asset = self->LoadAsset(wanted, type)) found.push_back(std::move(asset));
        request->Finish(std::move(found));
    });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const std::type_info& type) {
    auto request = std::make_shared<AssetBundleRequest>();
    auto self = std::static_pointer_cast<AssetBundle>(SharedSelf());
    AsyncOperation::RunNextFrame(
        [request, self, &type] { request->Finish(self->LoadAllAssets(type)); });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!contents_) return;
    if (unloadAllLoadedObjects) {
        contents_->destroyed = true;
        for (const auto& object : loaded_) Object::DestroyImmediate(object);
    }
    loaded_.clear();
    contents_.reset();
}

}  // namespace engine
