#pragma once

#include "content/assets/IAssetFactory.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class AssetBundle;
class AssetBundleRequest;
class Object;
class WebRequest;
}  // namespace engine

namespace vornhald::assets {

class AssetBundleLoader;

// One bundle behind IAssetFactory: follows its loader through loading, ready and failed,
// preloads all assets or all sprite atlases (then assets are taken synchronously by name) or
// loads single assets asynchronously, instantiates templates and unloads the bundle when
// disposed. Made through std::make_shared; pending engine loads keep it alive.
//
// Errors are std::runtime_error with "AssetFactory '<Name>': " in front of the reason.
class AssetFactory : public IAssetFactory, public std::enable_shared_from_this<AssetFactory> {
public:
    using StartHandler = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;

    AssetFactory();
    ~AssetFactory() override;
    AssetFactory(const AssetFactory&) = delete;
    AssetFactory& operator=(const AssetFactory&) = delete;

    // Attaches the factory to its loader, once, right after construction.
    void Load(std::shared_ptr<AssetBundleLoader> assetBundleLoader);
    // Called at once, with the running download's request, while the bundle is loading.
    void HandleOnStartDownloading(StartHandler handler);
    // Throws when disposed already, or while a callback-style load runs (then the loader is
    // aborted and preloads are dropped all the same, but the factory stays usable).
    void Dispose(bool unloadAllLoadedObjects);

    // The awaitable single-asset load; needs a ready bundle.
    template <class T>
    tasks::Task<std::shared_ptr<T>> GetAssetAsync(std::string name, bool missingAllowed = false);

    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return _bundleIsLoading; }
    bool BundleIsReady() const override { return _bundleIsReady; }
    bool BundleIsError() const override { return _bundleIsError; }

    void HandleOnBundleReady(std::function<void()> handler) override;
    void HandleOnBundleError(std::function<void()> handler) override;
    void PreloadAllAssets(std::function<void()> onDone) override;
    void PreloadAllAtlases(std::function<void()> onDone) override;
    bool ReadyToDispose() const override;

    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name,
                                              bool missingAllowed = false) override;
    std::vector<std::shared_ptr<engine::Sprite>> GetMultiSprites(
        const std::string& name, bool missingAllowed = false) override;
    std::shared_ptr<engine::Texture2D> GetTexture2D(const std::string& name,
                                                    bool missingAllowed = false) override;
    std::shared_ptr<engine::TimelineAsset> GetTimeline(const std::string& name,
                                                       bool missingAllowed = false) override;
    std::shared_ptr<engine::Material> GetMaterial(const std::string& name,
                                                  bool missingAllowed = false) override;
    std::shared_ptr<engine::Font> GetFontAsset(const std::string& name,
                                               bool missingAllowed = false) override;
    std::shared_ptr<engine::Prefab> GetTemplate(const std::string& name,
                                                bool missingAllowed = false) override;
    std::shared_ptr<engine::RenderTexture> GetRenderTexture(const std::string& name,
                                                            bool missingAllowed = false) override;
    std::shared_ptr<engine::AnimatorController> GetRuntimeAnimatorController(
        const std::string& name, bool missingAllowed = false) override;
    std::shared_ptr<engine::AnimationClip> GetAnimationClip(const std::string& name,
                                                            bool missingAllowed = false) override;

    void GetAtlasAsync(const std::string& name, Done<engine::SpriteAtlas> onDone,
                       bool missingAllowed = false) override;
    void GetSpriteAsync(const std::string& name, Done<engine::Sprite> onDone,
                        bool missingAllowed = false) override;
    void GetTexture2DAsync(const std::string& name, Done<engine::Texture2D> onDone,
                           bool missingAllowed = false) override;
    void GetTimelineAsync(const std::string& name, Done<engine::TimelineAsset> onDone,
                          bool missingAllowed = false) override;
    void GetMaterialAsync(const std::string& name, Done<engine::Material> onDone,
                          bool missingAllowed = false) override;
    void GetDataAsset(const std::string& name, Done<engine::DataAsset> onDone,
                      bool missingAllowed = false) override;
    void GetShaderAsync(const std::string& name, Done<engine::Shader> onDone,
                        bool missingAllowed = false) override;
    void GetFontAssetAsync(const std::string& name, Done<engine::Font> onDone,
                           bool missingAllowed = false) override;

    using IAssetFactory::InstantiateObject;
    std::shared_ptr<engine::GameObject> InstantiateObject(const std::string& name,
                                                          engine::Transform* parent = nullptr,
                                                          bool missingAllowed = false) override;
    void InstantiateObjectAsync(const std::string& name, Done<engine::GameObject> onDone,
                                engine::Transform* parent = nullptr,
                                bool missingAllowed = false) override;
    tasks::Task<std::shared_ptr<engine::GameObject>> InstantiateObjectAsync(
        const std::string& name, engine::Transform* parent = nullptr,
        bool missingAllowed = false) override;

    // The name an asset or copy gets: the file name of the requested name without extension.
    // Throws "Can't generate targetName from asset name" when there is none.
    static std::string TargetName(const std::string& assetName);

private:
    using ObjectDone = std::function<void(std::shared_ptr<engine::Object>)>;

    // One of the two preloads: not asked, scheduled (waiting for ready), in flight, ended.
    struct Preload {
        bool scheduled = false;
        bool preloaded = false;
        std::shared_ptr<engine::AssetBundleRequest> request;
        engine::AsyncOperation::ListenerId listener = 0;
        std::vector<std::function<void()>> onPreloaded;
    };

    std::string Prefixed(const std::string& reason) const;
    [[noreturn]] void Fail(const std::string& reason) const;
    void ThrowIfDisposed() const;
    [[noreturn]] void FailPreloadNotFinished(bool detailed) const;

    void OnAssetStartDownload(const std::shared_ptr<engine::WebRequest>& request);
    void OnAssetBundleLoaded(const std::shared_ptr<engine::AssetBundle>& bundle);
    void OnAssetBundleError();

    void SchedulePreload(Preload& preload, const std::type_info& type,
                         std::function<void()> onDone);
    void StartPreload(Preload& preload, const std::type_info& type);
    void OnPreloaded(Preload& preload, const std::shared_ptr<engine::AssetBundleRequest>& request);
    static void DropPreloadRequest(Preload& preload);

    std::shared_ptr<engine::Object> GetAsset(const std::string& name, const std::type_info& type,
                                             bool missingAllowed);
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& name, bool missingAllowed);
    void CheckAsyncAllowed();
    void RequestAsset(const std::string& name, const std::type_info& type, ObjectDone onDone,
                      bool missingAllowed);
    template <class T>
    void RequestAsset(const std::string& name, Done<T> onDone, bool missingAllowed);
    tasks::Task<std::shared_ptr<engine::Object>> LoadAssetAwaited(std::string name,
                                                                  const std::type_info& type,
                                                                  bool missingAllowed);
    std::shared_ptr<engine::Object> TakeLoaded(const std::shared_ptr<engine::Object>& asset,
                                               const std::string& name, bool missingAllowed) const;

    std::string _name;
    bool _bundleIsLoading = false;
    bool _bundleIsReady = false;
    bool _bundleIsError = false;
    std::shared_ptr<AssetBundleLoader> _assetBundleLoader;
    std::shared_ptr<engine::AssetBundle> _assetBundle;
    // The running download's request, while the bundle is loading.
    std::shared_ptr<engine::WebRequest> _webRequest;
    std::vector<StartHandler> _onStartDownloadHandler;
    std::vector<std::function<void()>> _onBundleReadyHandler;
    std::vector<std::function<void()>> _onBundleErrorHandler;
    bool _asyncInstantiationWasUsed = false;
    bool _isDisposed = false;
    Preload _allAssets;
    Preload _allAtlases;
    int _asyncAssetLoadingCount = 0;
};

template <class T>
tasks::Task<std::shared_ptr<T>> AssetFactory::GetAssetAsync(std::string name, bool missingAllowed) {
    std::shared_ptr<engine::Object> asset =
        co_await LoadAssetAwaited(std::move(name), typeid(T), missingAllowed);
    co_return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace vornhald::assets
