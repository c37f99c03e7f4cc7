#include "platform/engine/ui/CanvasDrawer.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicDrawer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SoftMask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace {

// One piece of the draw order: a canvas (a root, or a nested one with its own order) or a
// sprite renderer.
struct Batch {
    int order = 0;
    Canvas* canvas = nullptr;
    const SpriteRenderer* sprite = nullptr;
};

// The nested canvases with an order of their own below `node`, in tree order.
void CollectNested(const Transform& node, bool isRoot, std::vector<Batch>& batches) {
    const GameObject* object = node.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) return;
    if (!isRoot) {
        for (Canvas* nested : object->GetComponents<Canvas>()) {
            if (!nested->IsAlive()) continue;
            if (!nested->enabled()) return;
            if (nested->overrideSorting()) {
                batches.push_back({nested->sortingOrder(), nested, nullptr});
                break;
            }
        }
    }
    for (int i = 0; i < node.childCount(); ++i) CollectNested(*node.GetChild(i), false, batches);
}

// Whether a mask's graphic is its rect's box (no shape of its own to stencil).
bool IsBox(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (image == nullptr || image->type() == Image::Type::Filled) return false;
    const std::shared_ptr<Sprite>& sprite = image->activeSprite();
    return !sprite || sprite->isPlaceholder();
}

class TreeWalk {
public:
    TreeWalk(Rasterizer& target, const GraphicDrawer::WorldToTarget& toTarget)
        : target_(target),
          toTarget_(toTarget),
          drawer_(target, toTarget),
          whole_(target.bounds()) {}

    void Visit(const Transform& node, const PixelBox& clip, bool batchRoot) {
        const GameObject* object = node.gameObject();
        if (object == nullptr || !object->activeInHierarchy()) return;
        for (const Canvas* nested : object->GetComponents<Canvas>()) {
            if (!nested->IsAlive()) continue;
            if (!nested->enabled()) return;
            // Drawn in its own place of the order.
            if (!batchRoot && nested->overrideSorting()) return;
        }
        PixelBox inner = clip;
        bool hidden = false;
        const Graphic* shape = nullptr;
        const SoftMask* soft = nullptr;
        const RectMask2D* softRect = nullptr;
        PixelBox softBox;
        if (const Mask* mask = object->GetComponent<Mask>();
            mask != nullptr && mask->MaskEnabled()) {
            inner = inner.Intersect(drawer_.BoxOf(*mask->graphic()));
            hidden = !mask->showMaskGraphic();
            if (!IsBox(*mask->graphic())) shape = mask->graphic();
        }
        if (const RectMask2D* mask = object->GetComponent<RectMask2D>();
            mask != nullptr && mask->IsAlive() && mask->isActiveAndEnabled() &&
            mask->rectTransform() != nullptr) {
            const PixelBox own = drawer_.BoxOf(*mask->rectTransform(), mask->padding());
            inner = inner.Intersect(own);
            if (mask->softness().x > 0.0f || mask->softness().y > 0.0f) {
                softRect = mask;
                softBox = own;
            }
        }
        if (const SoftMask* mask = object->GetComponent<SoftMask>();
            mask != nullptr && mask->IsAlive() && mask->isActiveAndEnabled() &&
            mask->rectTransform()) {
            inner = inner.Intersect(drawer_.BoxOf(*mask->rectTransform()));
            hidden = true;
            soft = mask;
        }
        if (!hidden) {
            for (const Graphic* graphic : object->GetComponents<Graphic>()) {
                if (!graphic->IsAlive() || !graphic->isActiveAndEnabled()) continue;
                if (graphic->maskable()) {
                    drawer_.Draw(*graphic, clip);
                    continue;
                }
                const std::uint8_t* plane = target_.maskPlane();
                target_.SetMaskPlane(nullptr);
                drawer_.Draw(*graphic, whole_);
                target_.SetMaskPlane(plane);
            }
        }
        if (node.childCount() == 0) return;
        // Stencils chain: each one shows only where the one before it does.
        const std::uint8_t* outer = target_.maskPlane();
        const std::uint8_t* current = outer;
        if (shape != nullptr) {
            current = Stencil(inner, current, true,
                              [&](GraphicDrawer& into) { into.Draw(*shape, inner); });
        }
        if (soft != nullptr) {
            current = Stencil(inner, current, false,
                              [&](GraphicDrawer& into) { DrawSoftShape(*soft, into, inner); });
        }
        if (softRect != nullptr) current = Soften(*softRect, softBox, inner, current);
        target_.SetMaskPlane(current);
        for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), inner, false);
        target_.SetMaskPlane(outer);
    }

    // The stencil planes go to the target, which keeps them until its list (which may hold
    // more passes than this walk) is drawn.
    void HandOver() {
        for (std::shared_ptr<std::uint8_t[]>& plane : planes_) target_.HoldUntilDrawn(plane);
        planes_.clear();
    }

private:
    // A stencil plane from the alpha that `draw` leaves inside `box` (only where `outer` shows):
    // a hard mask takes any alpha as shown, a soft one weighs by it.
    template <class Draw>
    const std::uint8_t* Stencil(const PixelBox& box, const std::uint8_t* outer, bool hard,
                                Draw&& draw) {
        const int width = target_.width();
        std::uint8_t* plane = NextPlane();
        if (box.empty()) return plane;
        if (!scratch_) scratch_ = std::make_unique<RenderTexture>(width, target_.height(), 0);
        Rasterizer shapes(*scratch_);
        shapes.Clear(Color::clear(), box);
        GraphicDrawer into(shapes, toTarget_);
        draw(into);
        const std::uint8_t* drawn = scratch_->pixels().data();
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                std::uint32_t shown = drawn[at * 4 + 3];
                if (hard) shown = shown > 0 ? 255 : 0;
                if (outer != nullptr) shown = (shown * outer[at] + 127) / 255;
                plane[at] = static_cast<std::uint8_t>(shown);
            }
        }
        return plane;
    }

    // A plane of the target's size for the next stencil down the tree. Only the pixels inside
    // the stencil's box are written: every draw under it is clipped to that box. The draws wait
    // in the target's list, so no plane is used twice in one walk.
    std::uint8_t* NextPlane() {
        // Left unset: nothing reads a plane outside its box.
        planes_.push_back(std::make_shared_for_overwrite<std::uint8_t[]>(
            static_cast<std::size_t>(target_.width()) * target_.height()));
        return planes_.back().get();
    }

    // A rect mask's soft edges: the weight grows from 0 at the edge of `own` to full at the
    // softness (local units) inside it.
    const std::uint8_t* Soften(const RectMask2D& mask, const PixelBox& own, const PixelBox& box,
                               const std::uint8_t* outer) {
        const int width = target_.width();
        std::uint8_t* plane = NextPlane();
        const Rect local = mask.rectTransform()->rect();
        const Vector4 padding = mask.padding();
        const float localWidth = local.width - padding.x - padding.z;
        const float localHeight = local.height - padding.y - padding.w;
        if (box.empty() || localWidth <= 0.0f || localHeight <= 0.0f) return plane;
        const float softX = mask.softness().x * static_cast<float>(own.x1 - own.x0) / localWidth;
        const float softY = mask.softness().y * static_cast<float>(own.y1 - own.y0) / localHeight;
        auto ramp = [](float inside, float soft) {
            return soft > 0.0f ? std::clamp(inside / soft, 0.0f, 1.0f) : 1.0f;
        };
        for (int y = box.y0; y < box.y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const float wy = ramp(
                std::min(py - static_cast<float>(own.y0), static_cast<float>(own.y1) - py), softY);
            for (int x = box.x0; x < box.x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float wx =
                    ramp(std::min(px - static_cast<float>(own.x0), static_cast<float>(own.x1) - px),
                         softX);
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                float shown = wx * wy * 255.0f;
                if (outer != nullptr) shown = shown * static_cast<float>(outer[at]) / 255.0f;
                plane[at] = static_cast<std::uint8_t>(std::lround(shown));
            }
        }
        return plane;
    }

    // A soft mask's shape: its sprite stretched over its rect, else its object's graphic; an
    // inverted mask shows where the shape is not.
    void DrawSoftShape(const SoftMask& mask, GraphicDrawer& into, const PixelBox& box) {
        if (mask.sprite()) {
            into.DrawStretched(*mask.rectTransform(), mask.sprite().get(), Color::white(), box);
        } else if (const Graphic* source = mask.sourceGraphic()) {
            into.Draw(*source, box);
        } else {
            into.DrawStretched(*mask.rectTransform(), nullptr, Color::white(), box);
        }
        if (mask.invertMask() > 0.5f) {
            std::uint8_t* pixels = scratch_->MutablePixels();
            const int width = scratch_->width();
            for (int y = box.y0; y < box.y1; ++y) {
                for (int x = box.x0; x < box.x1; ++x) {
                    std::uint8_t& alpha = pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
                    alpha = static_cast<std::uint8_t>(255 - alpha);
                }
            }
        }
    }

    Rasterizer& target_;
    const GraphicDrawer::WorldToTarget& toTarget_;
    GraphicDrawer drawer_;
    PixelBox whole_;
    // Where mask shapes are drawn, and the stencil planes, kept for the walk.
    std::unique_ptr<RenderTexture> scratch_;
    std::vector<std::shared_ptr<std::uint8_t[]>> planes_;
};

void DrawBatches(std::vector<Batch>& batches, const GraphicDrawer::WorldToTarget& toTarget,
                 const Camera* camera, Rasterizer& target) {
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.order < b.order; });
    TreeWalk walk(target, toTarget);
    target.BeginList();
    for (const Batch& batch : batches) {
        if (batch.sprite != nullptr) {
            if (camera != nullptr) batch.sprite->Draw(*camera, target, target.bounds());
            continue;
        }
        if (const Transform* root = batch.canvas->transform()) {
            walk.Visit(*root, target.bounds(), true);
        }
    }
    walk.HandOver();
    target.EndList();
}

void AddCanvas(Canvas* canvas, std::vector<Batch>& batches) {
    batches.push_back({canvas->sortingOrder(), canvas, nullptr});
    if (const Transform* root = canvas->transform()) CollectNested(*root, true, batches);
}

bool IsLiveRoot(const Canvas* canvas) {
    return canvas->IsAlive() && canvas->isActiveAndEnabled() && canvas->isRootCanvas();
}

}  // namespace

void CanvasDrawer::DrawCamera(const Camera& camera, Rasterizer& target) {
    // Canvases in camera mode follow their camera's target, which may not be the screen the
    // last layout step saw (a capture into a texture of its own).
    bool resized = false;
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!IsLiveRoot(canvas) || canvas->renderMode() != RenderMode::ScreenSpaceCamera ||
            canvas->worldCamera() != &camera || canvas->rectTransform() == nullptr) {
            continue;
        }
        const Vector2 before = canvas->rectTransform()->rect().size();
        canvas->UpdateRootRect();
        resized = resized || !(canvas->rectTransform()->rect().size() == before);
    }
    if (resized) Canvas::ForceUpdateCanvases();

    std::vector<Batch> batches;
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!IsLiveRoot(canvas)) continue;
        const bool seen = canvas->renderMode() == RenderMode::WorldSpace ||
                          (canvas->renderMode() == RenderMode::ScreenSpaceCamera &&
                           canvas->worldCamera() == &camera);
        if (seen) AddCanvas(canvas, batches);
    }
    for (const SpriteRenderer* sprite : SpriteRenderer::allRenderers()) {
        if (sprite->IsAlive() && sprite->isActiveAndEnabled()) {
            batches.push_back({sprite->sortingOrder(), nullptr, sprite});
        }
    }
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    DrawBatches(
        batches,
        [&camera, width, height](const Vector3& world) {
            const Vector3 viewport = camera.WorldToViewportPoint(world);
            return Vector2(viewport.x * width, viewport.y * height);
        },
        &camera, target);
}

void CanvasDrawer::DrawOverlays(Rasterizer& target) {
    std::vector<Batch> batches;
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!IsLiveRoot(canvas)) continue;
        const bool overlay = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ||
                             (canvas->renderMode() == RenderMode::ScreenSpaceCamera &&
                              canvas->worldCamera() == nullptr);
        if (overlay) AddCanvas(canvas, batches);
    }
    // Overlay world units are screen pixels.
    const float scaleX = static_cast<float>(target.width()) / static_cast<float>(Screen::width());
    const float scaleY = static_cast<float>(target.height()) / static_cast<float>(Screen::height());
    DrawBatches(
        batches,
        [scaleX, scaleY](const Vector3& world) {
            return Vector2(world.x * scaleX, world.y * scaleY);
        },
        nullptr, target);
}

}  // namespace engine
