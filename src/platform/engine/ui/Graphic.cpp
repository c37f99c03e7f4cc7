/*
 * Holds the colour, material, fade and hit-test logic that drawable UI components share. The shown
 * colour is the product of the graphic's own colour, a separate tint and the alpha of its canvas
 * groups. Cross-fades move only the tint, step by step in Update, so the graphic's own colour is
 * left alone. Changes of look mark the vertices dirty, while enabling and disabling also ask
 * LayoutRebuilder for a new layout.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/EventInterfaces.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void Graphic::Awake() { RectTransform::Require(gameObject()); }

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

// Falls back to one default material, created on first use and shared by every graphic that has
// none of its own.
const std::shared_ptr<Material>& Graphic::material() const {
    return material_ ? material_ : defaultMaterial();
}

const std::shared_ptr<Material>& Graphic::defaultMaterial() {
    static const std::shared_ptr<Material> material = Object::Make<Material>("UI/Default");
    return material;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// The search starts at the graphic's own object and skips disabled canvases, so the nearest
// enabled one wins. Null means that no such canvas is above it.
Canvas* Graphic::canvas() const {
    for (const Transform* node = transform(); node != nullptr; node = node->parent()) {
        for (Canvas* each : node->gameObject()->GetComponents<Canvas>()) {
            if (each->IsAlive() && each->isActiveAndEnabled()) return each;
        }
    }
    return nullptr;
}

void Graphic::SetTint(Color tint) {
    rendererColor_ = tint;
    SetVerticesDirty();
}

// Setting the tint directly cancels a running fade, which would otherwise overwrite it at the next
// Update. SetTint leaves the fade alone because Update itself uses it.
void Graphic::SetCanvasRendererColor(Color color) {
    fading_ = false;
    SetTint(color);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = rendererColor_.a;
    // A fade without length is applied at once, which also keeps Update from dividing by zero.
    if (duration <= 0.0f) {
        SetCanvasRendererColor(target);
        return;
    }
    fading_ = true;
    // Starts from the tint shown now, so a fade that replaces a running one continues without a
    // jump.
    fadeFrom_ = rendererColor_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = rendererColor_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // After 0.125 seconds of a 0.5 second fade t is 0.25. Clamping makes a late frame end on the
    // target colour instead of passing it.
    const float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.0f) fading_ = false;
}

// Alphas multiply: 0.8 in the colour, 0.5 in the tint and 0.5 from the groups show as 0.2.
Color Graphic::visibleColor() const {
    Color shown = color_ * rendererColor_;
    shown.a *= CanvasGroup::CombinedAlpha(gameObject());
    return shown;
}

// Climbs from the graphic towards the root, and a single refusal from a group or a filter ends the
// test. An enabled canvas that overrides sorting stops the climb, but only after the other
// components on its object have been asked.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* node = transform(); node != nullptr;) {
        bool keepClimbing = true;
        for (Component* component : node->gameObject()->GetComponents<Component>()) {
            if (!component->IsAlive()) continue;
            if (const auto* nested = dynamic_cast<const Canvas*>(component);
                nested != nullptr && nested->isActiveAndEnabled() && nested->overrideSorting()) {
                keepClimbing = false;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (!group->enabled() || ignoreParentGroups) continue;
                // Set before the group's own blocking test, so this group still has its say and
                // the later ones do not. Raycast filters further up are still asked.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
                if (!group->blocksRaycasts()) return false;
                continue;
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
            if (filter != nullptr && !filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                return false;
            }
        }
        node = keepClimbing ? node->parent() : nullptr;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (!IsAlive()) return;
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

// Fills the fields directly, without the dirty marks that the setters make.
void Graphic::BindGraphic(Graphic& graphic, Binder& b) {
    b.Field("color", graphic.color_);
    b.Field("raycastTarget", graphic.raycastTarget_);
    b.Field("maskable", graphic.maskable_);
    b.Asset("material", graphic.material_);
}

}  // namespace engine
