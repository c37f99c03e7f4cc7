#pragma once

#include "platform/engine/render/SceneDrawer.h"

namespace engine {

// The scene drawer of the engine: walks the canvas trees (and the sprite renderers) that a
// camera or the screen shows. Canvases draw in sorting order (the order they were enabled
// breaks ties, later over earlier); inside one, objects draw parents first and children in
// sibling order, and a nested canvas that overrides sorting draws with its own order. Masks
// (Mask, RectMask2D, SoftMask) clip the graphics below them to their rect's box, and a Mask or
// SoftMask with a shape also stencils them by it (a Mask by where its graphic shows at all, a
// SoftMask by its alpha); inactive objects and disabled canvases draw nothing below them.
//
// A camera shows the world-space canvases, the screen-space canvases in camera mode that name
// it (laid out over its target first, as they would be for the screen) and the sprite
// renderers, all sorted together by sorting order. The screen's overlay pass shows the overlay
// canvases, and camera-mode ones without a camera.
class CanvasDrawer : public SceneDrawer {
public:
    void DrawCamera(const Camera& camera, Rasterizer& target) override;
    void DrawOverlays(Rasterizer& target) override;
};

}  // namespace engine
