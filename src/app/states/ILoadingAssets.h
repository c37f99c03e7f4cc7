#pragma once

#include "platform/tasks/Task.h"

#include <functional>
#include <string>

namespace kestrune {

// The asset half of start-up: the shipped-bundle list, the asset controller, the UI factory and
// the game asset that brings the session scope.
class ILoadingAssets {
public:
    virtual ~ILoadingAssets() = default;

    // Reads the shipped-bundle list; onDone when read.
    virtual void InitAssetsHelper(std::function<void()> onDone) = 0;
    // Releases what was loaded, then prepares fonts, game UI and audio for the language.
    virtual tasks::Task<void> InitAssetController(const std::string& language) = 0;
    virtual void LoadUiFactory() = 0;
    // Instantiates the game asset under the game parent; its session scope builds with it.
    virtual tasks::Task<void> LoadGameAssetAsync() = 0;
    // Destroys the object that carries the session scope, whose services go with it; fails with
    // an error when no session is loaded.
    virtual void UnloadGameAsset() = 0;
};

}  // namespace kestrune
