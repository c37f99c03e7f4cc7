/*
 * Turns a view's rectangle into a hole for the dimming overlay. The image overload reads sprite
 * and slicing from the image and hands over to the object overload, which pads the rectangle in
 * the view's own space, carries two opposite corners to world space and then into the space of the
 * outermost canvas found by GetParentRootCanvas. Results are plain values, so a later move of the
 * view doesn't reach a hole already made.
 */
#include "tutorial/tools/TutorialHiderHole.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <utility>

namespace kestrune {
namespace {

// Upper bound on the climb through parents, counting the starting transform, so that even a looped
// chain of parents ends.
constexpr int kMaxDepth = 100;

}  // namespace

TutorialHiderHole::TutorialHiderHole(engine::Rect canvasRect,
                                     std::shared_ptr<engine::Sprite> maskSprite, bool isSliced)
    : CanvasRect(canvasRect), MaskSprite(std::move(maskSprite)), IsSliced(isSliced) {}

TutorialHiderHole TutorialHiderHole::FromGuiObjectRect(engine::Image& image, float padSize) {
    TutorialHiderHole hole = FromGuiObjectRect(*image.gameObject(), image.sprite(),
                                               image.type() == engine::Image::Type::Sliced,
                                               padSize);
    // Only this overload ties the hole to its source; one made from a plain object has no image to
    // be rebuilt from.
    hole.Image = &image;
    return hole;
}

TutorialHiderHole TutorialHiderHole::FromGuiObjectRect(engine::GameObject& object,
                                                       std::shared_ptr<engine::Sprite> sprite,
                                                       bool isSliced, float padSize) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
    // Without a rect transform there is no rectangle to measure, so the hole keeps its shape but
    // gets a default rectangle.
    if (rect == nullptr) return TutorialHiderHole({}, std::move(sprite), isSliced);
    engine::Canvas* root = GetParentRootCanvas(*rect);
    const engine::Rect local = rect->rect();
    // The pad is split between opposite sides and applied before any scaling. With padSize 10, a
    // local x range of 0 to 100 becomes -5 to 105, 110 wide; a view scaled by 2 then yields 220 in
    // world units.
    const float pad = padSize / 2.0f;
    engine::Vector3 a = rect->TransformPoint({local.xMin() - pad, local.yMin() - pad, 0.0f});
    engine::Vector3 b = rect->TransformPoint({local.xMax() + pad, local.yMax() + pad, 0.0f});
    // With no canvas above the view, the corners stay in world space.
    if (root != nullptr) {
        a = root->transform()->InverseTransformPoint(a);
        b = root->transform()->InverseTransformPoint(b);
    }
    // Sizes are signed differences, not absolute ones: corners at x 50 and -60 give a width of
    // -110, which is how mirroring survives.
    return TutorialHiderHole(engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y), std::move(sprite),
                             isSliced);
}

// Climbs to the top instead of stopping at the first canvas, and each canvas met replaces the one
// before. For a button in a nested canvas inside a main canvas, the main canvas is returned. If
// the depth limit ends the climb, the result is the highest canvas met so far.
engine::Canvas* TutorialHiderHole::GetParentRootCanvas(engine::RectTransform& rect) {
    engine::Canvas* found = nullptr;
    engine::Transform* current = &rect;
    for (int depth = 0; depth < kMaxDepth && current != nullptr; ++depth) {
        if (auto* canvas = current->gameObject()->GetComponent<engine::Canvas>()) found = canvas;
        engine::Transform* parent = current->parent();
        if (parent == nullptr || parent == current) break;
        current = parent;
    }
    return found;
}

}  // namespace kestrune
