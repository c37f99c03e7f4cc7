/*
 * Loads a window template through the UI factory and gives the new object the template's name.
 */
#include "scopes/GameUiWindowTemplates.h"

#include "content/ui/GameAssetsController.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

#include <utility>

namespace kestrune {

GameUiWindowTemplates::GameUiWindowTemplates(
    std::shared_ptr<ui::UiFactory> uiFactory,
    std::shared_ptr<ui::GameAssetsController> assetsController)
    : _uiFactory(std::move(uiFactory)), _assetsController(std::move(assetsController)) {}

tasks::Task<std::shared_ptr<engine::GameObject>> GameUiWindowTemplates::LoadAssetAsync(
    std::string objectName, engine::Transform* parent) {
    // Local copies for use across the await: the factory stays alive until the load ends, and the
    // name is still there after objectName has been moved into the call. A load that gives no
    // object returns null unnamed.
    const std::shared_ptr<ui::UiFactory> factory = _uiFactory;
    const std::string name = objectName;
    std::shared_ptr<engine::GameObject> object = co_await factory->LoadAssetAsync(
        std::move(objectName), _assetsController->GameUi(), parent);
    if (object) object->SetName(name);
    co_return object;
}

}  // namespace kestrune
