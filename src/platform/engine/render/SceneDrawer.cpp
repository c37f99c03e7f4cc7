#include "platform/engine/render/SceneDrawer.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace engine {
namespace {

// A fixed registration, like the component types: not reset between tests.
std::unique_ptr<SceneDrawer>& Drawer() {
    static std::unique_ptr<SceneDrawer> drawer;
    return drawer;
}

}  // namespace

void SceneDrawer::Register(std::unique_ptr<SceneDrawer> drawer) { Drawer() = std::move(drawer); }

SceneDrawer* SceneDrawer::registered() {
    ComponentRegistry::RegisterEngineComponents();
    return Drawer().get();
}

}  // namespace engine
