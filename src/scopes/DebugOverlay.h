#pragma once

#include "platform/tasks/Task.h"

#include <memory>

namespace di {
class Container;
}
namespace engine {
class Transform;
}
namespace vornhald::assets {
class IAssetFactory;
}

namespace kestrune {

// The developer overlay over every screen: made once per process from the game UI bundle's
// "DebugHUD" template, on the app scene's overlay canvas, with the app's scope for the widgets
// it makes. It switches itself off in a release build until an administrator signs in.
class DebugOverlay {
public:
    static constexpr const char* TemplateName = "DebugHUD";
    // The canvas below the app's root that sorts above the game's own.
    static constexpr const char* CanvasPath = "DebugCanvas";

    // Places the overlay under `appRoot`'s overlay canvas unless one exists already; without
    // that canvas or the template, logs a warning and places nothing.
    static tasks::Task<void> PlaceAsync(std::shared_ptr<vornhald::assets::IAssetFactory> gameUi,
                                        engine::Transform* appRoot,
                                        std::shared_ptr<di::Container> scope);
};

}  // namespace kestrune
