/*
 * Hands out the assets of one bundle and copies of its prefabs. Load subscribes to a loader, whose
 * answers set the bundle flags and release the callbacks that waited for them. Two ways then lead
 * to an asset: a finished preload opens the synchronous gets, while the asynchronous gets load one
 * asset at a time. An asynchronous get bars later preloads, and a preload of all assets bars
 * asynchronous gets. Pending engine work holds the factory through shared_from_this, so a
 * shared_ptr has to own it. Dispose ends its use and unloads the bundle.
 */
#include "content/assets/AssetFactory.h"

#include "content/assets/AssetBundleLoader.h"
#include "content/assets/AssetsController.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleRequest.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Shader.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/tasks/Until.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace vornhald::assets {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Subscribers called once and then forgotten; the list is taken first, so that a subscriber
// that subscribes again is served at once or kept for the next time.
void CallOnce(std::vector<std::function<void()>>& handlers) {
    std::vector<std::function<void()>> taken = std::move(handlers);
    // A moved-from vector is only promised to be valid, not empty, so it is emptied outright.
    handlers.clear();
    for (const auto& handler : taken) handler();
}

// Names the copy after the asset's file, without folder and extension. The parent is read from the
// reference only here, which for the asynchronous callers is after the prefab has arrived.
std::shared_ptr<engine::GameObject> CopyOf(const engine::Prefab& prefab,
                                           const engine::Ref<engine::Transform>& parent,
                                           const std::string& name) {
    std::shared_ptr<engine::GameObject> copy = engine::Instantiate(prefab, parent.get());
    copy->SetName(AssetFactory::TargetName(name));
    return copy;
}

}  // namespace

AssetFactory::AssetFactory() = default;

// Only takes back the preload listeners. Unloading the bundle is left to Dispose, where the caller
// chooses what becomes of the loaded objects.
AssetFactory::~AssetFactory() {
    DropPreloadRequest(_allAssets);
    DropPreloadRequest(_allAtlases);
}

// --- Errors -------------------------------------------------------------------------------

std::string AssetFactory::Prefixed(const std::string& reason) const {
    return "AssetFactory '" + _name + "': " + reason;
}

// Does not return, so functions with a result, such as TakeLoaded, may end with this call in place
// of a return.
void AssetFactory::Fail(const std::string& reason) const {
    throw std::runtime_error(Prefixed(reason));
}

void AssetFactory::ThrowIfDisposed() const {
    if (_isDisposed) Fail("factory was disposed!");
}

// Tells a preload that was never asked for from one still under way. With PreloadAllAssets called
// before the bundle arrived, the detailed text reads True, True, True: scheduled, and neither
// request made. Once StartPreload has run it reads False, False, True.
void AssetFactory::FailPreloadNotFinished(bool detailed) const {
    const bool inFlight = _allAssets.request || _allAtlases.request;
    if (!_allAssets.scheduled && !inFlight) Fail("assets preloading required for this action");
    if (!detailed) Fail("assets preloading is not finished yet");
    Fail(
        fmt::format("assets preloading is not finished yet; _allAssetsPreloadingScheduled: {}; "
                    "_loadAllAssetsRequest is null: {}; _loadAllAtlasesRequest is null: {}",
                    TrueFalse(_allAssets.scheduled), TrueFalse(!_allAssets.request),
                    TrueFalse(!_allAtlases.request)));
}

// Cuts the folders first, so that a dot in a folder name does not count, then drops the last
// extension only: "ui/v1.2/shop.panel.prefab" gives "shop.panel". A name with nothing left, such
// as "ui/" or "ui/.png", throws.
std::string AssetFactory::TargetName(const std::string& assetName) {
    const std::size_t slash = assetName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    if (name.empty()) throw std::runtime_error("Can't generate targetName from asset name");
    return name;
}

// --- Loader and bundle state --------------------------------------------------------------

void AssetFactory::Load(std::shared_ptr<AssetBundleLoader> assetBundleLoader) {
    if (!assetBundleLoader) {
        debugging::Debug::LogError(
            "AssetFactory -> Try call GetBundleName(), but assetBundleLoader is null (1)");
        return;
    }
    // Stored before subscribing, because a loader that has already reached a state calls back from
    // inside the HandleOn... call, and OnAssetBundleLoaded looks for the loader in this field.
    _assetBundleLoader = std::move(assetBundleLoader);
    _name = _assetBundleLoader->GetBundleName();
    // The loader keeps its subscribers; they must not keep the factory.
    std::weak_ptr<AssetFactory> weak = weak_from_this();
    _assetBundleLoader->HandleOnStart([weak](const std::shared_ptr<engine::WebRequest>& request) {
        if (auto self = weak.lock()) self->OnAssetStartDownload(request);
    });
    if (!_assetBundleLoader) {
        debugging::Debug::LogError(
            "AssetFactory -> Try set callback in HandleOnComplete, but assetBundleLoader is null "
            "(2)");
        return;
    }
    _assetBundleLoader->HandleOnComplete(
        [weak](const std::shared_ptr<engine::AssetBundle>& bundle) {
            if (auto self = weak.lock()) self->OnAssetBundleLoaded(bundle);
        });
    // A loader that was already complete has run OnAssetBundleLoaded within the call above, which
    // empties the field. Without this check the next call would go through a null pointer.
    if (!_assetBundleLoader) {
        debugging::Debug::LogError(
            "AssetFactory -> Try set callback in HandleOnError, but assetBundleLoader is null (3)");
        return;
    }
    _assetBundleLoader->HandleOnError([weak](const std::string&) {
        if (auto self = weak.lock()) self->OnAssetBundleError();
    });
}

// The flag and the request are set before the subscribers run, so one that subscribes meanwhile is
// served at once. The list is kept, unlike those of the ready and error callbacks, so that a
// download issued again is reported again. Looping over a copy lets a subscriber add others.
void AssetFactory::OnAssetStartDownload(const std::shared_ptr<engine::WebRequest>& request) {
    _webRequest = request;
    _bundleIsLoading = true;
    const std::vector<StartHandler> snapshot = _onStartDownloadHandler;
    for (const auto& handler : snapshot) handler(request);
}

void AssetFactory::OnAssetBundleLoaded(const std::shared_ptr<engine::AssetBundle>& bundle) {
    // The argument may refer to the loader's own field, as when HandleOnComplete answers at once.
    // The loader's Dispose below resets that field, so the bundle is copied first.
    std::shared_ptr<engine::AssetBundle> loaded = bundle;
    std::shared_ptr<AssetBundleLoader> loader = std::move(_assetBundleLoader);
    // With the field empty, a later Dispose of the factory finds no loader to abort. The local
    // pointer keeps the loader alive until this method ends.
    _assetBundleLoader.reset();
    if (loader) loader->Dispose();
    _assetBundle = std::move(loaded);
    _webRequest.reset();
    _bundleIsLoading = false;
    _bundleIsError = false;
    // All flags are final before the callbacks run: those that waited here start preloads and
    // asset requests, which need the bundle in place and count as ready.
    _bundleIsReady = true;
    CallOnce(_onBundleReadyHandler);
}

// The loader and the callbacks waiting for the bundle stay, since a loader can still complete
// after a failure; OnAssetBundleLoaded then clears the error and serves them. Error callbacks are
// used up by each failure and have to be registered again to hear of the next.
void AssetFactory::OnAssetBundleError() {
    _webRequest.reset();
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = true;
    CallOnce(_onBundleErrorHandler);
}

void AssetFactory::HandleOnStartDownloading(StartHandler handler) {
    ThrowIfDisposed();
    if (!handler) return;
    if (_bundleIsLoading) {
        handler(_webRequest);
        return;
    }
    _onStartDownloadHandler.push_back(std::move(handler));
}

// When the bundle is there, the handler runs inside this call and is not kept, so a caller must
// have its own state in order before it subscribes. Otherwise it runs once, when the bundle
// arrives.
void AssetFactory::HandleOnBundleReady(std::function<void()> handler) {
    ThrowIfDisposed();
    if (!handler) return;
    if (_bundleIsReady) {
        handler();
        return;
    }
    _onBundleReadyHandler.push_back(std::move(handler));
}

void AssetFactory::HandleOnBundleError(std::function<void()> handler) {
    if (!handler) return;
    if (_bundleIsError) {
        handler();
        return;
    }
    _onBundleErrorHandler.push_back(std::move(handler));
}

// The same two conditions that make Dispose throw, for asking beforehand: the factory is already
// disposed, or an asynchronous get is still in flight. Requests waiting for the bundle are not
// counted.
bool AssetFactory::ReadyToDispose() const { return !_isDisposed && _asyncAssetLoadingCount == 0; }

void AssetFactory::Dispose(bool unloadAllLoadedObjects) {
    ThrowIfDisposed();
    if (_assetBundleLoader) {
        // Taken out of the field first, so that nothing called during the abort finds the loader
        // there, while the local pointer keeps it alive until Abort returns.
        std::shared_ptr<AssetBundleLoader> loader = std::move(_assetBundleLoader);
        _assetBundleLoader.reset();
        loader->Abort();
    }
    // A preload under way does not block disposal: its listener is removed, so its answer no
    // longer reaches this factory.
    DropPreloadRequest(_allAssets);
    DropPreloadRequest(_allAtlases);
    if (_asyncAssetLoadingCount != 0) Fail("dispose is not allowed while any asset instantiating");
    _isDisposed = true;
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = false;
    _webRequest.reset();
    if (_assetBundle) {
        _assetBundle->Unload(unloadAllLoadedObjects);
        _assetBundle.reset();
    }
    // Whatever still waited for the bundle or a preload is forgotten without being called,
    // including the onDone of asynchronous gets made before the bundle arrived.
    _onBundleReadyHandler.clear();
    _onBundleErrorHandler.clear();
    _allAssets.onPreloaded.clear();
    _allAtlases.onPreloaded.clear();
}

// --- Preloading ---------------------------------------------------------------------------

void AssetFactory::PreloadAllAssets(std::function<void()> onDone) {
    SchedulePreload(_allAssets, typeid(engine::Object), std::move(onDone));
}

void AssetFactory::PreloadAllAtlases(std::function<void()> onDone) {
    SchedulePreload(_allAtlases, typeid(engine::SpriteAtlas), std::move(onDone));
}

// Both kinds of preload go through here, each with its own state. Say PreloadAllAssets is called
// twice before the bundle arrives: the first call schedules the load, the second only adds its
// callback, and one engine request then serves both.
void AssetFactory::SchedulePreload(Preload& preload, const std::type_info& type,
                                   std::function<void()> onDone) {
    ThrowIfDisposed();
    // Preloads have to come before the first asynchronous get. This holds for atlases too,
    // although asynchronous gets are allowed after an atlas preload.
    if (_asyncInstantiationWasUsed)
        Fail("preloading is not allowed after instantiations of assets");
    if (preload.preloaded) {
        if (onDone) onDone();
        return;
    }
    if (onDone) preload.onPreloaded.push_back(std::move(onDone));
    if (preload.scheduled || preload.request) return;
    // Set before subscribing: if the bundle is ready, StartPreload runs inside the next call and
    // clears the mark again. Set afterwards, it would stay on for good.
    preload.scheduled = true;
    // The references outlast the wait: the preload state is a member of this factory, and
    // type_info objects live as long as the program.
    HandleOnBundleReady([this, &preload, &type] { StartPreload(preload, type); });
}

void AssetFactory::StartPreload(Preload& preload, const std::type_info& type) {
    preload.scheduled = false;
    std::shared_ptr<engine::AssetBundleRequest> request = _assetBundle->LoadAllAssetsAsync(type);
    // Stored before listening, since OnPreloaded accepts an answer only for the request held here.
    preload.request = request;
    // The engine's request keeps the factory alive until it has answered.
    preload.listener = request->OnCompleted(
        [self = shared_from_this(), &preload, request] { self->OnPreloaded(preload, request); });
}

void AssetFactory::OnPreloaded(Preload& preload,
                               const std::shared_ptr<engine::AssetBundleRequest>& request) {
    // An answer to a request that was dropped or replaced in the meantime is ignored.
    if (preload.request != request) return;
    const std::vector<std::shared_ptr<engine::Object>> assets = request->allAssets();
    preload.listener = 0;
    preload.request.reset();
    // Atlases are announced whichever preload brought them, and before the callbacks below, so
    // that those find them already registered with the controller's handler.
    for (const auto& asset : assets) {
        auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(asset);
        if (atlas && AssetsController::Instance() != nullptr)
            AssetsController::Instance()->OnSpriteAtlasLoaded(atlas);
    }
    // Set before the callbacks, which may therefore use the synchronous gets at once; one that
    // asks for the same preload again is answered directly.
    preload.preloaded = true;
    CallOnce(preload.onPreloaded);
}

// Takes the listener back before letting go of the request, because the listener holds the factory
// and the request alive. A listener of 0 means there is none to remove. Callbacks and the other
// marks are left as they are.
void AssetFactory::DropPreloadRequest(Preload& preload) {
    if (!preload.request) return;
    if (preload.listener != 0) preload.request->RemoveCompletedListener(preload.listener);
    preload.listener = 0;
    preload.request.reset();
}

// --- Synchronous gets ---------------------------------------------------------------------

std::shared_ptr<engine::Object> AssetFactory::GetAsset(const std::string& name,
                                                       const std::type_info& type,
                                                       bool missingAllowed) {
    // Has to come first: Dispose resets the bundle but leaves the preloaded marks set, so the next
    // check alone would let a disposed factory through to a null bundle.
    ThrowIfDisposed();
    // Either preload is enough, whatever type is asked for.
    if (!_allAssets.preloaded && !_allAtlases.preloaded) FailPreloadNotFinished(true);
    std::shared_ptr<engine::Object> asset = _assetBundle->LoadAsset(name, type);
    return TakeLoaded(asset, name, missingAllowed);
}

// The type steers both the load and the cast. missingAllowed covers only an asset that is not
// found; an object that is not a T comes back as null in either case.
template <class T>
std::shared_ptr<T> AssetFactory::GetAsset(const std::string& name, bool missingAllowed) {
    return std::dynamic_pointer_cast<T>(GetAsset(name, typeid(T), missingAllowed));
}

// Common end of the synchronous and asynchronous gets. It renames the loaded asset itself, not a
// copy, so everyone who shares it sees the name: "ui/icons/star.png" becomes "star".
std::shared_ptr<engine::Object> AssetFactory::TakeLoaded(
    const std::shared_ptr<engine::Object>& asset, const std::string& name,
    bool missingAllowed) const {
    if (asset) {
        asset->SetName(TargetName(name));
        return asset;
    }
    if (missingAllowed) return nullptr;
    Fail("asset '" + name + "' not found");
}

std::shared_ptr<engine::Sprite> AssetFactory::GetSprite(const std::string& name,
                                                        bool missingAllowed) {
    return GetAsset<engine::Sprite>(name, missingAllowed);
}

// Gets the sprites of an asset made of several. They bypass TakeLoaded and keep their own names;
// with missingAllowed, an asset that is not found gives an empty list.
std::vector<std::shared_ptr<engine::Sprite>> AssetFactory::GetMultiSprites(const std::string& name,
                                                                           bool missingAllowed) {
    ThrowIfDisposed();
    if (!_allAssets.preloaded && !_allAtlases.preloaded) FailPreloadNotFinished(false);
    std::vector<std::shared_ptr<engine::Sprite>> sprites =
        _assetBundle->LoadAssetWithSubAssets<engine::Sprite>(name);
    if (!sprites.empty() || missingAllowed) return sprites;
    Fail("asset '" + name + "' not found");
}

std::shared_ptr<engine::Texture2D> AssetFactory::GetTexture2D(const std::string& name,
                                                              bool missingAllowed) {
    return GetAsset<engine::Texture2D>(name, missingAllowed);
}

std::shared_ptr<engine::TimelineAsset> AssetFactory::GetTimeline(const std::string& name,
                                                                 bool missingAllowed) {
    return GetAsset<engine::TimelineAsset>(name, missingAllowed);
}

std::shared_ptr<engine::Material> AssetFactory::GetMaterial(const std::string& name,
                                                            bool missingAllowed) {
    return GetAsset<engine::Material>(name, missingAllowed);
}

std::shared_ptr<engine::Font> AssetFactory::GetFontAsset(const std::string& name,
                                                         bool missingAllowed) {
    return GetAsset<engine::Font>(name, missingAllowed);
}

// Returns the prefab shared through the bundle; InstantiateObject makes a copy to place in the
// scene.
std::shared_ptr<engine::Prefab> AssetFactory::GetTemplate(const std::string& name,
                                                          bool missingAllowed) {
    return GetAsset<engine::Prefab>(name, missingAllowed);
}

std::shared_ptr<engine::RenderTexture> AssetFactory::GetRenderTexture(const std::string& name,
                                                                      bool missingAllowed) {
    return GetAsset<engine::RenderTexture>(name, missingAllowed);
}

std::shared_ptr<engine::AnimatorController> AssetFactory::GetRuntimeAnimatorController(
    const std::string& name, bool missingAllowed) {
    return GetAsset<engine::AnimatorController>(name, missingAllowed);
}

std::shared_ptr<engine::AnimationClip> AssetFactory::GetAnimationClip(const std::string& name,
                                                                      bool missingAllowed) {
    return GetAsset<engine::AnimationClip>(name, missingAllowed);
}

std::shared_ptr<engine::GameObject> AssetFactory::InstantiateObject(const std::string& name,
                                                                    engine::Transform* parent,
                                                                    bool missingAllowed) {
    std::shared_ptr<engine::Prefab> prefab = GetAsset<engine::Prefab>(name, missingAllowed);
    if (!prefab) return nullptr;
    return CopyOf(*prefab, parent, name);
}

// --- Asynchronous gets --------------------------------------------------------------------

void AssetFactory::CheckAsyncAllowed() {
    ThrowIfDisposed();
    // Marked before the check, so the mark stays even when the request is refused.
    _asyncInstantiationWasUsed = true;
    // Looks at the preload of all assets in each of its stages: waiting for the bundle, loading
    // and done. An atlas preload does not matter here.
    if (_allAssets.preloaded || _allAssets.scheduled || _allAssets.request)
        Fail("async instantiation is not allowed if all assets preloading used");
}

// Before the bundle is there the request only waits in the ready list, and a failed load leaves it
// waiting. Once loading, it reports through onDone; an asset that is missing without leave throws
// from the engine's callback instead, and onDone is not called.
void AssetFactory::RequestAsset(const std::string& name, const std::type_info& type,
                                ObjectDone onDone, bool missingAllowed) {
    CheckAsyncAllowed();
    if (!_bundleIsReady) {
        // Asked again, from the start, once the bundle is there.
        _onBundleReadyHandler.push_back([this, name, &type, onDone, missingAllowed] {
            RequestAsset(name, type, onDone, missingAllowed);
        });
        return;
    }
    // From here until the answer, Dispose refuses to run, so the bundle is not unloaded under a
    // running load.
    ++_asyncAssetLoadingCount;
    std::shared_ptr<engine::AssetBundleRequest> request = _assetBundle->LoadAssetAsync(name, type);
    request->OnCompleted([self = shared_from_this(), request, name, onDone, missingAllowed] {
        // Counted down first, because TakeLoaded can throw; the count would then stay up and
        // Dispose would refuse from then on.
        --self->_asyncAssetLoadingCount;
        std::shared_ptr<engine::Object> asset =
            self->TakeLoaded(request->asset(), name, missingAllowed);
        if (onDone) onDone(std::move(asset));
    });
}

// Wraps the typed callback in an untyped one, so that waiting, counting and error handling exist
// once. An empty onDone is accepted, and the asset is loaded all the same.
template <class T>
void AssetFactory::RequestAsset(const std::string& name, Done<T> onDone, bool missingAllowed) {
    RequestAsset(
        name, typeid(T),
        [onDone = std::move(onDone)](std::shared_ptr<engine::Object> asset) {
            if (onDone) onDone(std::dynamic_pointer_cast<T>(asset));
        },
        missingAllowed);
}

void AssetFactory::GetAtlasAsync(const std::string& name, Done<engine::SpriteAtlas> onDone,
                                 bool missingAllowed) {
    RequestAsset<engine::SpriteAtlas>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetSpriteAsync(const std::string& name, Done<engine::Sprite> onDone,
                                  bool missingAllowed) {
    RequestAsset<engine::Sprite>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetTexture2DAsync(const std::string& name, Done<engine::Texture2D> onDone,
                                     bool missingAllowed) {
    RequestAsset<engine::Texture2D>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetTimelineAsync(const std::string& name, Done<engine::TimelineAsset> onDone,
                                    bool missingAllowed) {
    RequestAsset<engine::TimelineAsset>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetMaterialAsync(const std::string& name, Done<engine::Material> onDone,
                                    bool missingAllowed) {
    RequestAsset<engine::Material>(name, std::move(onDone), missingAllowed);
}

// Asynchronous like its neighbours, though its name does not say so.
void AssetFactory::GetDataAsset(const std::string& name, Done<engine::DataAsset> onDone,
                                bool missingAllowed) {
    RequestAsset<engine::DataAsset>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetShaderAsync(const std::string& name, Done<engine::Shader> onDone,
                                  bool missingAllowed) {
    RequestAsset<engine::Shader>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::GetFontAssetAsync(const std::string& name, Done<engine::Font> onDone,
                                     bool missingAllowed) {
    RequestAsset<engine::Font>(name, std::move(onDone), missingAllowed);
}

void AssetFactory::InstantiateObjectAsync(const std::string& name, Done<engine::GameObject> onDone,
                                          engine::Transform* parent, bool missingAllowed) {
    engine::Ref<engine::Transform> parentRef = parent;
    RequestAsset<engine::Prefab>(
        name,
        [name, parentRef, onDone = std::move(onDone)](std::shared_ptr<engine::Prefab> prefab) {
            // A prefab that may be missing and is missing still ends in a call of onDone, with
            // null.
            std::shared_ptr<engine::GameObject> copy =
                prefab ? CopyOf(*prefab, parentRef, name) : nullptr;
            if (onDone) onDone(std::move(copy));
        },
        missingAllowed);
}

// Unlike RequestAsset, this does not wait for the bundle: it fails when there is none yet. The
// name is taken by value so that it lives in the coroutine's frame.
tasks::Task<std::shared_ptr<engine::Object>> AssetFactory::LoadAssetAwaited(
    std::string name, const std::type_info& type, bool missingAllowed) {
    CheckAsyncAllowed();
    if (!_assetBundle) Fail("the bundle is not loaded yet");
    // Counted only while the load is started: the awaited form never blocks Dispose.
    ++_asyncAssetLoadingCount;
    std::shared_ptr<engine::AssetBundleRequest> request = _assetBundle->LoadAssetAsync(name, type);
    --_asyncAssetLoadingCount;
    // Taken before the suspension, so the frame keeps the factory alive. Dispose may still run
    // during the wait, which is why nothing after it uses the bundle.
    std::shared_ptr<AssetFactory> self = shared_from_this();
    co_await tasks::Until(request);
    co_return self->TakeLoaded(request->asset(), name, missingAllowed);
}

tasks::Task<std::shared_ptr<engine::GameObject>> AssetFactory::InstantiateObjectAsync(
    const std::string& name, engine::Transform* parent, bool missingAllowed) {
    // Copied into the frame: the caller's arguments do not outlive the first suspension.
    std::string assetName = name;
    engine::Ref<engine::Transform> parentRef = parent;
    std::shared_ptr<engine::Prefab> prefab =
        co_await GetAssetAsync<engine::Prefab>(assetName, missingAllowed);
    if (!prefab) co_return nullptr;
    // After the wait only the frame's own copies are used, none of the factory's members.
    co_return CopyOf(*prefab, parentRef, assetName);
}

}  // namespace vornhald::assets
