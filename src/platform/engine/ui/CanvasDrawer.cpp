#include "platform/engine/ui/CanvasDrawer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicDrawer.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SoftMask.h"

#include <algorithm>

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

class TreeWalk {
public:
    TreeWalk(GraphicDrawer& drawer, PixelBox whole) : drawer_(drawer), whole_(whole) {}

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
        if (const Mask* mask = object->GetComponent<Mask>();
            mask != nullptr && mask->MaskEnabled()) {
            inner = inner.Intersect(drawer_.BoxOf(*mask->graphic()));
            hidden = !mask->showMaskGraphic();
        }
        if (const RectMask2D* mask = object->GetComponent<RectMask2D>();
            mask != nullptr && mask->IsAlive() && mask->isActiveAndEnabled() &&
            mask->rectTransform() != nullptr) {
            inner = inner.Intersect(drawer_.BoxOf(*mask->rectTransform(), mask->padding()));
        }
        if (const SoftMask* mask = object->GetComponent<SoftMask>();
            mask != nullptr && mask->IsAlive() && mask->isActiveAndEnabled() &&
            mask->rectTransform()) {
            inner = inner.Intersect(drawer_.BoxOf(*mask->rectTransform()));
            hidden = true;
        }
        if (!hidden) {
            for (const Graphic* graphic : object->GetComponents<Graphic>()) {
                if (!graphic->IsAlive() || !graphic->isActiveAndEnabled()) continue;
                drawer_.Draw(*graphic, graphic->maskable() ? clip : whole_);
            }
        }
        for (int i = 0; i < node.childCount(); ++i) Visit(*node.GetChild(i), inner, false);
    }

private:
    GraphicDrawer& drawer_;
    PixelBox whole_;
};

void DrawBatches(std::vector<Batch>& batches, const GraphicDrawer::WorldToTarget& toTarget,
                 const Camera* camera, Rasterizer& target) {
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.order < b.order; });
    GraphicDrawer drawer(target, toTarget);
    TreeWalk walk(drawer, target.bounds());
    for (const Batch& batch : batches) {
        if (batch.sprite != nullptr) {
            if (camera != nullptr) batch.sprite->Draw(*camera, target, target.bounds());
            continue;
        }
        if (const Transform* root = batch.canvas->transform()) {
            walk.Visit(*root, target.bounds(), true);
        }
    }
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
