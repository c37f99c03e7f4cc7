#pragma once

#include "app/states/ILoadingAssets.h"

#include <memory>

namespace di {
class Container;
}

namespace kestrune {

class AppContent;
namespace ui {
class GameAssetsController;
class UiFactory;
}  // namespace ui

// Start-up's asset steps over the assets controller and the UI factory. While the client ships
// without its game UI bundle (the bundle list names none), the asset controller is left alone
// and the game asset is the built-in one: an object "Game" under the game parent carrying the
// session scope. With the bundle, the asset controller's start also places the debug overlay,
// made with the app's scope.
class GameLoadingAssets final : public ILoadingAssets {
public:
    static constexpr const char* BuiltInGameAsset = "Game";

    GameLoadingAssets(std::shared_ptr<AppContent> appContent,
                      std::shared_ptr<ui::GameAssetsController> assetsController,
                      std::shared_ptr<ui::UiFactory> uiFactory,
                      std::weak_ptr<di::Container> appScope = {});
    ~GameLoadingAssets() override;

    void InitAssetsHelper(std::function<void()> onDone) override;
    tasks::Task<void> InitAssetController(const std::string& language) override;
    void LoadUiFactory() override;
    tasks::Task<void> LoadGameAssetAsync() override;
    void UnloadGameAsset() override;

    // Whether the build ships the game UI bundle.
    static bool HasGameUi();

private:
    std::shared_ptr<AppContent> _appContent;
    std::shared_ptr<ui::GameAssetsController> _assetsController;
    std::shared_ptr<ui::UiFactory> _uiFactory;
    std::weak_ptr<di::Container> _appScope;
};

}  // namespace kestrune
