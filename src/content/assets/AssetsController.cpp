/*
 * Hands out asset factories for bundles and answers atlas requests, with all state held in maps on
 * one controller. A request looks for an existing factory first, then picks the shipped copy or a
 * download, and records the new factory in a pair of maps: key to factory, and factory address
 * back to key. The two maps of a pair must change together, because DestroyAssetFactory finds its
 * way through the reverse one. Atlas requests and loaded atlases meet in a third store, keyed by
 * name, in whichever order they arrive. Callbacks that can fire late reach the controller through
 * a shared cell that its destructor empties.
 */
#include "content/assets/AssetsController.h"

#include "content/assets/AssetFactory.h"
#include "content/assets/AssetsHelper.h"
#include "content/assets/LocalAssetBundleLoader.h"
#include "content/assets/WebAssetBundleLoader.h"
#include "core/library/BundleLibItem.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <utility>

namespace vornhald::assets {
namespace {

// Returns a reference to the pointer itself, so the constructor and destructor assign through it.
// Being a function-local static, it is initialised on first use and does not depend on the
// start-up order of other globals.
AssetsController*& CurrentInstance() {
    static AssetsController* instance = nullptr;
    return instance;
}

// The flag suppresses only the output: callers have already built the text by then.
void LogInfo(bool enabled, const std::string& text) {
    if (enabled) engine::Log::Info(text);
}

// The full name of the error's dynamic type.
std::string TypeName(const std::exception& error) {
    // typeid on a reference to a polymorphic type gives the dynamic type, so a filesystem error
    // caught as std::exception is reported under its own class.
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

// The cell holds a plain pointer to this controller. Callbacks keep a weak reference to the cell,
// and must check both that the cell exists and that its content is not null.
AssetsController::AssetsController() : _self(std::make_shared<AssetsController*>(this)) {
    CurrentInstance() = this;
}

AssetsController::~AssetsController() {
    StopAnsweringAtlasRequests();
    *_self = nullptr;
    // A controller constructed later may already have taken the slot. Clearing it without the
    // check would make Instance() lose that newer one.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
}

AssetsController* AssetsController::Instance() { return CurrentInstance(); }

tasks::Task<void> AssetsController::CreateInitProcess() {
    // Zero means that no listener is registered. The check keeps a repeated initialisation from
    // registering twice, while one that follows CleanUp registers again.
    if (_atlasRequestListener == 0) {
        std::weak_ptr<AssetsController*> self = _self;
        _atlasRequestListener = engine::SpriteAtlas::AddRequestListener(
            [self](const std::string& tag, engine::SpriteAtlas::Answer answer) {
                auto controller = self.lock();
                if (controller && *controller) (*controller)->OnAtlasRequested(tag, answer);
            });
    }
    co_await PerformCreateInitProcess();
}

tasks::Task<void> AssetsController::PerformCreateInitProcess() { co_return; }

// --- Factories ----------------------------------------------------------------------------

std::shared_ptr<IAssetFactory> AssetsController::GetAssetFactory(
    library::BundleLibItem* bundleLibItem, bool logsEnabled) {
    if (bundleLibItem == nullptr) throw std::runtime_error("bundleLibItem is null");
    const std::string prefix =
        "<color=black>AssetsController.GetAssetFactory: " + std::to_string(bundleLibItem->id);
    // Looked up before the source is decided, so a bundle that already has a factory keeps it,
    // whichever way it was loaded.
    if (auto cached = TryGetFactoryInCache(bundleLibItem)) {
        LogInfo(logsEnabled, prefix + " in cache</color>");
        return cached;
    }
    const std::string& binary = bundleLibItem->bundleFile().binary;
    if (AssetsHelper::CheckUrlInStreamingAssets(binary)) {
        LogInfo(logsEnabled, prefix + " in StreamingAssets</color>");
        return GetLocalAssetFactory(binary, logsEnabled);
    }
    LogInfo(logsEnabled, prefix + " no local</color>");
    return GetWebAssetFactory(bundleLibItem, logsEnabled, nullptr);
}

std::shared_ptr<IAssetFactory> AssetsController::TryGetFactoryInCache(
    library::BundleLibItem* bundleLibItem) {
    if (bundleLibItem == nullptr) return nullptr;
    const std::string& binary = bundleLibItem->bundleFile().binary;
    // A record without a file counts as having no factory, even before the lookup by id. Of the
    // two lookups the local one goes first and wins if both would match.
    if (binary.empty()) return nullptr;
    if (auto local = _localFactoriesByBundleName.find(binary);
        local != _localFactoriesByBundleName.end())
        return local->second;
    if (auto web = _webFactoriesByBundleLibItem.find(bundleLibItem->id);
        web != _webFactoriesByBundleLibItem.end())
        return web->second;
    return nullptr;
}

std::shared_ptr<IAssetFactory> AssetsController::GetLocalAssetFactory(
    const std::string& localBundleName, bool logsEnabled) {
    std::shared_ptr<AssetFactory> factory;
    std::string suffix;
    if (auto found = _localFactoriesByBundleName.find(localBundleName);
        found != _localFactoriesByBundleName.end()) {
        factory = found->second;
        suffix = " in dictionary</color>";
    } else {
        // The factory enters the maps only after Load has returned, so an exception from Load
        // leaves no half-made entry behind.
        factory = std::make_shared<AssetFactory>();
        factory->Load(std::make_shared<LocalAssetBundleLoader>(localBundleName));
        _localFactoriesByBundleName[localBundleName] = factory;
        _localBundleNamesByFactory[factory.get()] = localBundleName;
        suffix = " loaded</color>";
    }
    LogInfo(logsEnabled,
            "<color=black>AssetsController.GetLocalAssetFactory: " + localBundleName + suffix);
    return factory;
}

std::shared_ptr<IAssetFactory> AssetsController::GetWebAssetFactory(
    library::BundleLibItem* bundleLibItem, bool logsEnabled, StartHandler onStartRequest) {
    if (bundleLibItem == nullptr) throw std::runtime_error("bundleLibItem is null");
    const std::int32_t id = bundleLibItem->id;
    std::shared_ptr<AssetFactory> factory;
    std::string text;
    if (auto found = _webFactoriesByBundleLibItem.find(id);
        found != _webFactoriesByBundleLibItem.end()) {
        factory = found->second;
        text = "<color=black>AssetsController.GetWebAssetFactory: {0} in dictionary</color>";
    } else {
        // The start handler is attached before the request is issued, otherwise the first start
        // could pass unheard. When the factory already exists, this branch is skipped and the
        // handler passed in is dropped.
        auto loader = std::make_shared<WebAssetBundleLoader>(bundleLibItem);
        if (onStartRequest) loader->HandleOnStart(std::move(onStartRequest));
        factory = std::make_shared<AssetFactory>();
        factory->Load(loader);
        // The loader's failure notification stays subscribed, so the retry hears of the
        // re-issued download's failure too (the factory tells its own subscribers only once).
        std::weak_ptr<AssetsController*> self = _self;
        // The factory owns the loader and the loader owns its handlers. A strong reference to
        // either one inside the handler would form a cycle and keep both alive for good.
        std::weak_ptr<WebAssetBundleLoader> weakLoader = loader;
        // Used as a map key and for comparison, so it does not extend the factory's life.
        const IAssetFactory* key = factory.get();
        // The count lives on the heap so that copies of the handler share it, and so that the
        // lambda can raise it without being mutable.
        auto attempts = std::make_shared<int>(0);
        loader->HandleOnError([self, weakLoader, key, id,
                               binary = bundleLibItem->bundleFile().binary,
                               attempts](const std::string&) {
            auto controller = self.lock();
            // This strong reference keeps the loader alive until the handler returns, even if
            // forgetting the factory releases the loader's owner meanwhile.
            auto issuing = weakLoader.lock();
            if (!controller || *controller == nullptr || !issuing) return;
            (*controller)->OnWebDownloadFailed(id, binary, key, *issuing, ++*attempts);
        });
        loader->ProcessRequest(true);
        _webFactoriesByBundleLibItem[id] = factory;
        _bundleIdsByFactory[factory.get()] = id;
        text = "<color=black>AssetsController.GetWebAssetFactory: {0} loaded</color>";
    }
    LogInfo(logsEnabled, fmt::format(fmt::runtime(text), id));
    return factory;
}

void AssetsController::OnWebDownloadFailed(std::int32_t bundleId, const std::string& binary,
                                           const IAssetFactory* factory,
                                           WebAssetBundleLoader& loader, int attempt) {
    // The line naming the file is logged only while a connection is reported. Being offline does
    // not change the retry below.
    if (utils::InternetChecker::IsConnectionAvailable()) {
        engine::Log::Error(fmt::format("Download error: uri={0}, bundle id={1}", binary, bundleId));
    }
    // The count is raised before the call: the first failure arrives as 1 and issues the download
    // again, the second arrives as 2 and falls through to giving up.
    if (attempt <= 1) {
        loader.ProcessRequest(true);
        return;
    }
    engine::Log::Error(
        fmt::format("{0} attempts were used to download bundle id={1}", attempt, bundleId));
    // Forgotten before the hook runs, so an override that asks for the same bundle gets a new
    // factory instead of the failed one. The controller's reference is gone by then, so the hook
    // should treat the pointer as an identity only.
    ForgetWebFactory(bundleId, factory);
    OnWebDownloadGivenUp(factory);
}

void AssetsController::ForgetWebFactory(std::int32_t bundleId, const IAssetFactory* factory) {
    auto found = _webFactoriesByBundleLibItem.find(bundleId);
    // The entry goes only if it still holds this very factory. One made since then under the same
    // id stays.
    if (found != _webFactoriesByBundleLibItem.end() && found->second.get() == factory)
        _webFactoriesByBundleLibItem.erase(found);
    _bundleIdsByFactory.erase(factory);
}

void AssetsController::DestroyLocalAssetFactory(const std::string& localBundleName,
                                                bool unloadAllLoadedObjects) {
    auto found = _localFactoriesByBundleName.find(localBundleName);
    if (found == _localFactoriesByBundleName.end()) return;
    // This copy keeps the factory alive after the first erase, so its address can still serve as
    // the key for the second.
    std::shared_ptr<AssetFactory> factory = found->second;
    // Dispose can throw. Running it before the erases means that a refusal leaves the factory
    // registered in both maps, still usable and destroyable later.
    factory->Dispose(unloadAllLoadedObjects);
    _localFactoriesByBundleName.erase(localBundleName);
    _localBundleNamesByFactory.erase(factory.get());
}

void AssetsController::DestroyWebAssetFactory(library::BundleLibItem* bundleLibItem,
                                              bool unloadAllLoadedObjects) {
    if (bundleLibItem == nullptr) return;
    DestroyWebAssetFactory(bundleLibItem->id, unloadAllLoadedObjects);
}

// Follows the same order as the local variant: hold a reference, dispose, then erase from both
// maps.
void AssetsController::DestroyWebAssetFactory(std::int32_t bundleId, bool unloadAllLoadedObjects) {
    auto found = _webFactoriesByBundleLibItem.find(bundleId);
    if (found == _webFactoriesByBundleLibItem.end()) return;
    std::shared_ptr<AssetFactory> factory = found->second;
    factory->Dispose(unloadAllLoadedObjects);
    _webFactoriesByBundleLibItem.erase(bundleId);
    _bundleIdsByFactory.erase(factory.get());
}

// The reverse maps tell which kind of factory this is. One that is in neither, such as a download
// already given up, is left untouched and stays its holder's to dispose.
void AssetsController::DestroyAssetFactory(const std::shared_ptr<IAssetFactory>& factory,
                                           bool unloadAllLoadedObjects) {
    if (!factory) return;
    if (auto web = _bundleIdsByFactory.find(factory.get()); web != _bundleIdsByFactory.end()) {
        const std::int32_t bundleId = web->second;
        DestroyWebAssetFactory(bundleId, unloadAllLoadedObjects);
        return;
    }
    if (auto local = _localBundleNamesByFactory.find(factory.get());
        local != _localBundleNamesByFactory.end()) {
        // Copied because the call erases the map entry that owns this string.
        const std::string name = local->second;
        DestroyLocalAssetFactory(name, unloadAllLoadedObjects);
    }
}

void AssetsController::CleanUp() {
    // Every disposal comes before the first clear, so an exception here leaves all the maps
    // filled.
    for (const auto& [id, factory] : _webFactoriesByBundleLibItem) factory->Dispose(true);
    for (const auto& [name, factory] : _localFactoriesByBundleName) factory->Dispose(true);
    _webFactoriesByBundleLibItem.clear();
    _bundleIdsByFactory.clear();
    _localFactoriesByBundleName.clear();
    _localBundleNamesByFactory.clear();
    for (const auto& [name, info] : _spriteAtlasInfosByName) {
        // An entry can consist of a request callback alone, when the engine asked for an atlas
        // that never arrived.
        if (info.atlas) engine::Object::DestroyImmediate(info.atlas);
    }
    _spriteAtlasInfosByName.clear();
    StopAnsweringAtlasRequests();
}

// --- Sprite atlases -----------------------------------------------------------------------

void AssetsController::OnAtlasRequested(const std::string& tag,
                                        engine::SpriteAtlas::Answer callback) {
    // Creates the entry when the request comes before the atlas. The callback is then stored, and
    // OnSpriteAtlasLoaded answers it later; if the atlas is already there, the answer is given at
    // once.
    SpriteAtlasInfo& info = _spriteAtlasInfosByName[tag];
    info.requestCallback = std::move(callback);
    if (info.atlas && info.requestCallback) info.requestCallback(info.atlas);
}

void AssetsController::OnSpriteAtlasLoaded(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    if (!atlas) return;
    // The atlas is filed under its own name, which must equal the tag the engine asks with for the
    // two to meet. The callback stays stored, so loading an atlas of that name again replaces the
    // old one and answers again.
    SpriteAtlasInfo& info = _spriteAtlasInfosByName[atlas->name()];
    info.atlas = atlas;
    if (info.requestCallback) info.requestCallback(atlas);
}

std::shared_ptr<engine::Sprite> AssetsController::GetSpriteFromAtlasByName(
    const std::string& atlasName, const std::string& spriteName) {
    auto found = _spriteAtlasInfosByName.find(atlasName);
    if (found == _spriteAtlasInfosByName.end() || !found->second.atlas) return nullptr;
    return found->second.atlas->GetSprite(spriteName);
}

void AssetsController::StopAnsweringAtlasRequests() {
    // Makes a second call harmless: the destructor calls this even when CleanUp has already done
    // so.
    if (_atlasRequestListener == 0) return;
    engine::SpriteAtlas::RemoveRequestListener(_atlasRequestListener);
    _atlasRequestListener = 0;
}

// --- The bundle cache ---------------------------------------------------------------------

std::string AssetsController::GetFileNameFromUrl(const std::string& url) {
    // Both slash kinds count, and only the last extension goes: "bundles/hero.v2.bundle" becomes
    // "hero.v2.bundle", then "hero.v2". A name without a dot is returned whole.
    const std::size_t slash = url.find_last_of("/\\");
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

bool AssetsController::CheckBundleIsInCache(library::BundleLibItem* bundle) {
    const std::string& binary = bundle->bundleFile().binary;
    if (binary.empty()) {
        engine::Log::Error(fmt::format("Не задан файл в бандле id{0}", bundle->id));
        return false;
    }
    // The engine's cache is asked by bare file name, the same key that DeleteBundleFromCache
    // clears by. Records whose files share a name in different folders therefore share the answer.
    return !engine::Caching::GetCachedVersions(GetFileNameFromUrl(binary)).empty();
}

void AssetsController::DeleteBundleFromCache(library::BundleLibItem* bundle) {
    const std::string& binary = bundle->bundleFile().binary;
    if (binary.empty()) return;
    const std::string name = GetFileNameFromUrl(binary);
    if (engine::Caching::ClearAllCachedVersions(name)) {
        engine::Log::Info("DeleteFromCache. Asset: " + name);
        return;
    }
    engine::Log::Warning("DeleteFromCache error. Asset: " + name);
}

void AssetsController::DeleteBundlesFromCache(const std::vector<library::BundleLibItem*>& bundles) {
    for (library::BundleLibItem* bundle : bundles) DeleteBundleFromCache(bundle);
}

void AssetsController::DeleteBundlesFromCacheManuallyWithExceptions(
    const std::vector<library::BundleLibItem*>& exceptedBundles) {
    namespace fs = std::filesystem;
    const fs::path cache = engine::Caching::cachePath();
    std::error_code error;
    // With an error code the check does not throw, so a cache folder that is absent or unreadable
    // simply ends the call.
    if (!fs::is_directory(cache, error)) return;
    std::vector<std::string> kept;
    for (library::BundleLibItem* bundle : exceptedBundles) {
        kept.push_back(bundle->GetFileNameFromUrl());
    }
    // Folders are gathered first and deleted afterwards, so the directory is not altered while it
    // is being walked. If a step of the walk fails, the folders found up to then are still
    // handled.
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(cache, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error)) folders.push_back(it->path());
    }
    for (const fs::path& folder : folders) {
        // The whole folder name must match exactly. With "hero" kept and folders "hero" and "map",
        // only "map" is deleted; with an empty list of exceptions, every folder is.
        if (std::find(kept.begin(), kept.end(), folder.filename().string()) != kept.end()) continue;
        engine::Log::Info("Мануальное удаление бандла: " + folder.string());
        // Caught per folder, so one that can't be removed costs a warning and the rest are still
        // tried.
        try {
            fs::remove_all(folder);
        } catch (const std::exception& failure) {
            engine::Log::Warning("ManualDeleteFromCache error. " + TypeName(failure) + ": " +
                                 failure.what());
        }
    }
}

}  // namespace vornhald::assets
