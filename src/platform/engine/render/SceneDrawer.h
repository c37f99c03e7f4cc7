#pragma once

#include <memory>

namespace engine {

class Camera;
class Rasterizer;

// What cameras and the screen draw besides their clear: the canvas tree and the sprite
// renderers, which the ui module walks (render sits below ui, so the drawer is registered
// here, with the engine's components, once per process).
class SceneDrawer {
public:
    virtual ~SceneDrawer() = default;

    // Everything `camera` sees, over the target's present pixels; the target is the camera's
    // picture (its viewport covers the whole target).
    virtual void DrawCamera(const Camera& camera, Rasterizer& target) = 0;
    // The screen-space overlay canvases, over the cameras' pictures of the screen.
    virtual void DrawOverlays(Rasterizer& target) = 0;

    static void Register(std::unique_ptr<SceneDrawer> drawer);
    // The registered drawer, registering the engine's components first; null without one.
    static SceneDrawer* registered();
};

}  // namespace engine
