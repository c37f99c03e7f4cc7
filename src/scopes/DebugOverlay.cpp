#include "scopes/DebugOverlay.h"

#include "content/assets/IAssetFactory.h"
#include "core/logging/Debug.h"
#include "debug/HUDDelegate.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

#include <utility>

namespace kestrune {

tasks::Task<void> DebugOverlay::PlaceAsync(std::shared_ptr<vornhald::assets::IAssetFactory> gameUi,
                                           engine::Transform* appRoot,
                                           std::shared_ptr<di::Container> scope) {
    if (debugging::HUDDelegate::Instance() != nullptr) co_return;
    engine::Transform* canvas = appRoot != nullptr ? appRoot->Find(CanvasPath) : nullptr;
    if (canvas == nullptr || !gameUi) {
        VH_LOG_WARNING("DebugOverlay: no overlay canvas or game UI bundle, the overlay is not placed");
        co_return;
    }
    const std::shared_ptr<engine::GameObject> overlay =
        co_await gameUi->InstantiateObjectAsync(TemplateName, canvas, true);
    auto* hud = overlay ? overlay->GetComponent<debugging::HUDDelegate>() : nullptr;
    if (hud == nullptr) {
        VH_LOG_WARNING("DebugOverlay: the game UI bundle has no overlay template");
        co_return;
    }
    hud->Construct(std::move(scope));
}

}  // namespace kestrune
