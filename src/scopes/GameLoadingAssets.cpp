/*
 * Runs start-up's asset steps along one of two routes, picked by whether the streaming assets list
 * the game UI bundle. With it, the assets controller is restarted for the language and the UI
 * factory loads the game asset; without it, a plain object carrying the session scope stands in.
 * Unloading looks for that scope, whichever route ran.
 */
#include "scopes/GameLoadingAssets.h"

#include "content/assets/AssetsHelper.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "scopes/DebugOverlay.h"
#include "scopes/SessionLifetimeScope.h"
#include "ui/framework/AppContent.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {

GameLoadingAssets::GameLoadingAssets(std::shared_ptr<AppContent> appContent,
                                     std::shared_ptr<ui::GameAssetsController> assetsController,
                                     std::shared_ptr<ui::UiFactory> uiFactory,
                                     std::weak_ptr<di::Container> appScope)
    : _appContent(std::move(appContent)),
      _assetsController(std::move(assetsController)),
      _uiFactory(std::move(uiFactory)),
      _appScope(std::move(appScope)) {}

GameLoadingAssets::~GameLoadingAssets() = default;

bool GameLoadingAssets::HasGameUi() {
    std::string url;
    // Only the lookup's success counts; the address it fills in is dropped.
    return vornhald::assets::AssetsHelper::TryGetUrlInStreamingAssets(
        ui::GameAssetsController::GameUIBundleID, url);
}

void GameLoadingAssets::InitAssetsHelper(std::function<void()> onDone) {
    vornhald::assets::AssetsHelper::Init(std::move(onDone));
}

tasks::Task<void> GameLoadingAssets::InitAssetController(const std::string& language) {
    if (!HasGameUi() || !_assetsController) {
        VH_LOG_WARNING("GameLoadingAssets: no game UI bundle shipped, the asset controller waits");
        co_return;
    }
    // The controller is disposed before it gets the new language, so a repeated call starts over
    // instead of building on the previous set-up. The language is a reference and is not touched
    // after the first co_await.
    _assetsController->Dispose();
    _assetsController->SetLanguage(language);
    co_await _assetsController->CreateInitProcess();
    _assetsController->UseUiFontForTextsWithoutFont();
    // Placed last, because GameUi() is read only once the init process has finished. A container
    // that is already gone gives a null scope here.
    co_await DebugOverlay::PlaceAsync(_assetsController->GameUi(),
                                      _appContent ? _appContent->transform() : nullptr,
                                      _appScope.lock());
}

void GameLoadingAssets::LoadUiFactory() {
    if (_uiFactory) _uiFactory->Load(_appContent.get(), _assetsController.get());
}

tasks::Task<void> GameLoadingAssets::LoadGameAssetAsync() {
    if (HasGameUi() && _uiFactory) {
        co_await _uiFactory->LoadGameAssetAsync();
        co_return;
    }
    auto game = engine::GameObject::Create(BuiltInGameAsset);
    engine::Transform* parent = _appContent ? _appContent->GameParent() : nullptr;
    // Parented before the scope component is added, so the object already has its place when the
    // scope builds.
    if (parent != nullptr) game->transform()->SetParent(parent, false);
    // The scope builds in Awake, when the component is added to the active object.
    game->AddComponent<SessionLifetimeScope>();
}

void GameLoadingAssets::UnloadGameAsset() {
    // Found by component, not by a kept pointer, so a game asset without the scope counts as not
    // loaded and throws.
    auto* scope = engine::GameObject::FindObjectOfType<SessionLifetimeScope>(true);
    if (scope == nullptr) {
        throw std::runtime_error("GameState: no object carries the session scope");
    }
    engine::Object::Destroy(scope->gameObject());
}

}  // namespace kestrune
