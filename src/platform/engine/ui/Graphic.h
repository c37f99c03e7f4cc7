#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

#include <memory>

namespace engine {

class Binder;
class Camera;
class Canvas;
class Material;
class RectTransform;

// Base of everything the UI draws: a colour, an optional material, and whether pointer hits on
// its rect count (raycastTarget). On top of the colour sits the renderer's tint, which button
// transitions and cross-fades change without touching `color`.
class Graphic : public Script {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color color);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Whether masks above clip it.
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }
    // The material set, or the default UI material when none is (never null).
    const std::shared_ptr<Material>& material() const;
    // Null goes back to the default UI material.
    virtual void SetMaterial(std::shared_ptr<Material> material);
    // Shared by every graphic without a material of its own ("UI/Default").
    static const std::shared_ptr<Material>& defaultMaterial();

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;

    Color canvasRendererColor() const { return rendererColor_; }
    void SetCanvasRendererColor(Color color);
    // Fades the renderer's tint to `target` (its alpha too only when useAlpha) over `duration`
    // seconds; 0 sets it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // What shows: colour times tint, with the alpha of the canvas groups above.
    Color visibleColor() const;

    // True when a pointer at the screen point reaches this graphic past the filters (canvas
    // groups, masks) on it and above it. Does not test the graphic's own rect.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Sizes the rect to the content's own size (sprites, textures); nothing by default.
    virtual void SetNativeSize() {}
    // Asks the layout around this graphic to be rebuilt in the next layout step.
    void SetLayoutDirty();
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetAllDirty();
    bool verticesDirty() const { return verticesDirty_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The properties every graphic reads from a template.
    static void BindGraphic(Graphic& graphic, Binder& b);

private:
    void SetTint(Color tint);

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    bool maskable_ = true;
    std::shared_ptr<Material> material_;
    Color rendererColor_ = Color::white();
    bool verticesDirty_ = true;

    // A running cross-fade of the tint.
    bool fading_ = false;
    Color fadeFrom_;
    Color fadeTo_;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = false;
};

}  // namespace engine
