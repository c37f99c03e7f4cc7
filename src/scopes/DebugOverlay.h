#pragma once

#include "platform/tasks/Task.h"

#include <memory>

namespace di {
class Container;
class ContainerBuilder;
}  // namespace di
namespace engine {
class Transform;
}
namespace vornhald::assets {
class IAssetFactory;
}

namespace kestrune {

// The developer overlay over every screen: made from the game UI bundle's "DebugHUD" template
// each time the asset controller has loaded that bundle, on the app scene's overlay canvas, with
// the app's scope for the widgets it makes. It switches itself off in a release build until an
// administrator signs in.
class DebugOverlay {
public:
    static constexpr const char* TemplateName = "DebugHUD";
    // The canvas below the app's root that sorts above the game's own.
    static constexpr const char* CanvasPath = "DebugCanvas";

    // Places the overlay under `appRoot`'s overlay canvas, in place of one placed before (whose
    // widget templates went with the bundle it came from); without that canvas or the template,
    // logs a warning and places nothing.
    static tasks::Task<void> PlaceAsync(std::shared_ptr<vornhald::assets::IAssetFactory> gameUi,
                                        engine::Transform* appRoot,
                                        std::shared_ptr<di::Container> scope);

    // Registers the overlay's entry component (HUDDelegate) as the existing instance. The
    // overlay is placed while the app starts, after its scope was built, so the scope finds it
    // when first asked; asked before it is placed, or after it is gone, it fails with a
    // di::ResolveError. The scope does not own it.
    static void Register(di::ContainerBuilder& builder);
};

}  // namespace kestrune
