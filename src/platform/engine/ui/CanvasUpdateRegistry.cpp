/*
 * Hooks a single step into the player loop's Layout phase, which updates the root canvases before
 * it marks changed groups and runs the pending rebuilds.
 */
#include "platform/engine/ui/CanvasUpdateRegistry.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <memory>

namespace engine {
namespace {

// Expires once the loop lets go of the callback holding the token, and EnsureRunning can then
// register again.
std::weak_ptr<int>& HookToken() {
    static std::weak_ptr<int> token;
    return token;
}

}  // namespace

void CanvasUpdateRegistry::EnsureRunning() {
    if (!HookToken().expired()) return;
    auto token = std::make_shared<int>(0);
    HookToken() = token;
    PlayerLoop::Add(LoopPhase::Layout, [token] { PerformUpdate(); });
}

void CanvasUpdateRegistry::PerformUpdate() {
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (canvas->isRootCanvas()) canvas->UpdateRootRect();
    }
    LayoutGroup::MarkGroupsWithChangedChildren();
    LayoutRebuilder::RebuildPending();
}

}  // namespace engine
