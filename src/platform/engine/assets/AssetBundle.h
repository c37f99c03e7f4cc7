#pragma once

#include "platform/engine/core/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

// A zip file of assets by path plus "manifest.json":
//
//     {"name": "ui", "assets": [{"path": "icons/coin.png", "type": "Sprite",
//                                "options": {"pivot": [0.5, 0]}}, ...]}
//
// (kinds and options as in AssetBundleDecoder; tools/bundle writes it). Assets are decoded when
// first loaded and then stay, the same objects for later loads, until Unload. A name finds an
// asset by its path ("icons/coin.png"), its path without extension, or its asset name ("coin"),
// ignoring case; the first asset of the asked type in manifest order wins.
//
// Loading fails (null, an error logged) for a file that is no bundle, a damaged manifest, or a
// CRC given (not 0) that differs from the zlib CRC-32 of the file's bytes. The asynchronous forms
// finish in a later frame.
class AssetBundle : public Object {
public:
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                     std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
        const std::filesystem::path& path, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::uint32_t crc = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::string bytes,
                                                                         std::uint32_t crc = 0);
    // The zlib CRC-32 of a file's bytes; 0 when it cannot be read.
    static std::uint32_t ComputeFileCrc(const std::filesystem::path& path);
    static std::uint32_t ComputeCrc(std::string_view bytes);

    struct Contents;
    AssetBundle(std::string name, std::shared_ptr<Contents> contents);
    ~AssetBundle() override;

    // The asset paths in manifest order.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;

    // Null when there is no such asset of that type, it does not decode (logged), or the
    // bundle is unloaded.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name);
    std::shared_ptr<Object> LoadAsset(std::string_view name, const std::type_info& type);
    // Every asset of that type, sub-assets included, in manifest order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets();
    std::vector<std::shared_ptr<Object>> LoadAllAssets(const std::type_info& type = typeid(Object));
    // The named asset and what comes with it (the sprites of a sheet), of that type.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(std::string_view name);
    std::vector<std::shared_ptr<Object>> LoadAssetWithSubAssets(std::string_view name,
                                                                const std::type_info& type);

    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, typeid(T));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name,
                                                       const std::type_info& type);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync() {
        return LoadAllAssetsAsync(typeid(T));
    }
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(
        const std::type_info& type = typeid(Object));

    // Frees the bundle. With true every asset loaded from it is destroyed too (Refs to them
    // read null); with false they stay usable, and templates can still be instantiated.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return !contents_; }

private:
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(const std::vector<std::shared_ptr<Object>>& all);
    void Keep(const std::vector<std::shared_ptr<Object>>& objects);

    std::shared_ptr<Contents> contents_;
    // The bundle holds what it loaded, as an engine's loaded assets stay until unloaded.
    std::vector<std::shared_ptr<Object>> loaded_;
};

template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::Cast(const std::vector<std::shared_ptr<Object>>& all) {
    std::vector<std::shared_ptr<T>> typed;
    for (const auto& object : all) {
        if (auto cast = std::dynamic_pointer_cast<T>(object)) typed.push_back(std::move(cast));
    }
    return typed;
}

template <class T>
std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name, typeid(T)));
}

template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::LoadAllAssets() {
    return Cast<T>(LoadAllAssets(typeid(T)));
}

template <class T>
std::vector<std::shared_ptr<T>> AssetBundle::LoadAssetWithSubAssets(std::string_view name) {
    return Cast<T>(LoadAssetWithSubAssets(name, typeid(T)));
}

}  // namespace engine
