#include "scopes/DebugOverlay.h"

#include "content/assets/IAssetFactory.h"
#include "core/logging/Debug.h"
#include "debug/HUDDelegate.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ResolveError.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

#include <utility>

namespace kestrune {

tasks::Task<void> DebugOverlay::PlaceAsync(std::shared_ptr<vornhald::assets::IAssetFactory> gameUi,
                                           engine::Transform* appRoot,
                                           std::shared_ptr<di::Container> scope) {
    engine::Transform* canvas = appRoot != nullptr ? appRoot->Find(CanvasPath) : nullptr;
    if (canvas == nullptr || !gameUi) {
        VH_LOG_WARNING(
            "DebugOverlay: no overlay canvas or game UI bundle, the overlay is not placed");
        co_return;
    }
    // An overlay placed before was made from the game UI bundle that the asset controller has
    // just released, and its widgets' templates went with it: it makes way for one made from the
    // bundle loaded now. Whether it was switched on carries over (HUDDelegate::Show).
    if (debugging::HUDDelegate* placed = debugging::HUDDelegate::Instance())
        engine::Object::Destroy(placed->gameObject());
    const std::shared_ptr<engine::GameObject> overlay =
        co_await gameUi->InstantiateObjectAsync(TemplateName, canvas, true);
    auto* hud = overlay ? overlay->GetComponent<debugging::HUDDelegate>() : nullptr;
    if (hud == nullptr) {
        VH_LOG_WARNING("DebugOverlay: the game UI bundle has no overlay template");
        co_return;
    }
    hud->Construct(std::move(scope));
}

void DebugOverlay::Register(di::ContainerBuilder& builder) {
    builder.RegisterFactory<debugging::HUDDelegate>(di::Lifetime::Scoped, [](di::Container&) {
        debugging::HUDDelegate* hud = debugging::HUDDelegate::Instance();
        if (hud == nullptr) throw di::ResolveError("HUDDelegate: the debug overlay is not placed");
        // The engine owns it.
        return std::shared_ptr<debugging::HUDDelegate>(std::shared_ptr<void>(), hud);
    });
}

}  // namespace kestrune
