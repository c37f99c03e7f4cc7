#pragma once

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class WebRequest;
}  // namespace engine

namespace vornhald::library {
class BundleLibItem;
}

namespace vornhald::assets {

class AssetFactory;
class IAssetFactory;
class WebAssetBundleLoader;

// Decides where a bundle of the game library comes from and keeps exactly one factory per
// bundle: one made before, else the copy shipped in the streaming assets (AssetsHelper), else a
// download through the engine's bundle cache, issued once more after a failure. It also
// answers the engine's requests for sprite atlases with the atlases that factories preload.
//
// The game derives its own controller and overrides PerformCreateInitProcess; the loading
// state clears it and initialises it again at each pass.
class AssetsController {
public:
    using StartHandler = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;

    struct SpriteAtlasInfo {
        std::shared_ptr<engine::SpriteAtlas> atlas;
        engine::SpriteAtlas::Answer requestCallback;
    };

    AssetsController();
    virtual ~AssetsController();
    AssetsController(const AssetsController&) = delete;
    AssetsController& operator=(const AssetsController&) = delete;

    // The controller constructed last; null once it is gone.
    static AssetsController* Instance();

    // Starts answering atlas requests, then awaits PerformCreateInitProcess.
    tasks::Task<void> CreateInitProcess();

    // Throws "bundleLibItem is null" without a record. The record belongs to the loaded
    // library document and is read during the call only: what a download needs later is
    // copied, so the document may be replaced while it runs.
    std::shared_ptr<IAssetFactory> GetAssetFactory(library::BundleLibItem* bundleLibItem,
                                                   bool logsEnabled);
    std::shared_ptr<IAssetFactory> TryGetFactoryInCache(library::BundleLibItem* bundleLibItem);
    // `localBundleName` is the bundle file's library path or the shipped list's file name.
    std::shared_ptr<IAssetFactory> GetLocalAssetFactory(const std::string& localBundleName,
                                                        bool logsEnabled);
    // `onStartRequest` (may be empty) hears of each download start of a newly made factory.
    std::shared_ptr<IAssetFactory> GetWebAssetFactory(library::BundleLibItem* bundleLibItem,
                                                      bool logsEnabled,
                                                      StartHandler onStartRequest);

    // Factories call this for every sprite atlas they preload.
    void OnSpriteAtlasLoaded(const std::shared_ptr<engine::SpriteAtlas>& atlas);

    void DestroyLocalAssetFactory(const std::string& localBundleName, bool unloadAllLoadedObjects);
    void DestroyWebAssetFactory(library::BundleLibItem* bundleLibItem, bool unloadAllLoadedObjects);
    void DestroyAssetFactory(const std::shared_ptr<IAssetFactory>& factory,
                             bool unloadAllLoadedObjects);

    // Whether the engine's bundle cache holds any version of the record's file.
    bool CheckBundleIsInCache(library::BundleLibItem* bundle);
    void DeleteBundleFromCache(library::BundleLibItem* bundle);
    void DeleteBundlesFromCache(const std::vector<library::BundleLibItem*>& bundles);
    // Deletes every folder of the bundle cache that belongs to none of the excepted records.
    void DeleteBundlesFromCacheManuallyWithExceptions(
        const std::vector<library::BundleLibItem*>& exceptedBundles);

    // The file name of the URL without extension.
    static std::string GetFileNameFromUrl(const std::string& url);
    // The named sprite of a loaded atlas; null when the atlas is not known.
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlasByName(const std::string& atlasName,
                                                             const std::string& spriteName);

protected:
    virtual tasks::Task<void> PerformCreateInitProcess();
    // The factory's download failed its last attempt: its failure subscribers heard of the
    // first failure only, and nothing will bring the bundle now.
    virtual void OnWebDownloadGivenUp(const IAssetFactory* /*factory*/) {}

    // Disposes every factory (unloading what they loaded), forgets them and all atlases, and
    // stops answering atlas requests. A factory that refuses its disposal ends it there.
    void CleanUp();

private:
    void OnAtlasRequested(const std::string& tag, engine::SpriteAtlas::Answer callback);
    // Issues the download again after a first failure; after the second the factory leaves the
    // controller (holders keep it, failed).
    void OnWebDownloadFailed(std::int32_t bundleId, const std::string& binary,
                             const IAssetFactory* factory, WebAssetBundleLoader& loader,
                             int attempt);
    void ForgetWebFactory(std::int32_t bundleId, const IAssetFactory* factory);
    void DestroyWebAssetFactory(std::int32_t bundleId, bool unloadAllLoadedObjects);
    void StopAnsweringAtlasRequests();

    std::map<std::string, SpriteAtlasInfo> _spriteAtlasInfosByName;
    std::map<std::int32_t, std::shared_ptr<AssetFactory>> _webFactoriesByBundleLibItem;
    std::map<const IAssetFactory*, std::int32_t> _bundleIdsByFactory;
    std::map<std::string, std::shared_ptr<AssetFactory>> _localFactoriesByBundleName;
    std::map<const IAssetFactory*, std::string> _localBundleNamesByFactory;
    engine::SpriteAtlas::ListenerId _atlasRequestListener = 0;
    // Callbacks of downloads can outlive the controller: they hold this, not the controller.
    std::shared_ptr<AssetsController*> _self;
};

}  // namespace vornhald::assets
