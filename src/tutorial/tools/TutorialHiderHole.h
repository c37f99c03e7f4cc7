#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"

#include <memory>

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace kestrune {

// One see-through hole of the tutorial's dimming overlay: a rectangle in the local units of the
// root canvas (negative width for a mirrored source) with the sprite whose shape it cuts,
// stretched or nine-sliced. A hole made from a view's mask image remembers the image, so that
// the hider can rebuild it after the screen changed size.
struct TutorialHiderHole {
    engine::Ref<engine::Image> Image;
    engine::Rect CanvasRect;
    std::shared_ptr<engine::Sprite> MaskSprite;
    bool IsSliced = false;

    TutorialHiderHole() = default;
    TutorialHiderHole(engine::Rect canvasRect, std::shared_ptr<engine::Sprite> maskSprite,
                      bool isSliced);

    // From the image's rectangle, with its sprite as the shape, sliced when the image is.
    static TutorialHiderHole FromGuiObjectRect(engine::Image& image, float padSize);
    // From the object's rectangle, grown by half the pad on every side.
    static TutorialHiderHole FromGuiObjectRect(engine::GameObject& object,
                                               std::shared_ptr<engine::Sprite> sprite,
                                               bool isSliced, float padSize);
    // The outermost canvas above the object (itself included), or null.
    static engine::Canvas* GetParentRootCanvas(engine::RectTransform& rect);
};

}  // namespace kestrune
