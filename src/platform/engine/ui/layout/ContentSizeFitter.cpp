/*
 * Resizes its own rect when the layout pass calls SetLayoutHorizontal and SetLayoutVertical, which
 * both end in Fit. Changes to the modes, enabling and rect changes go through SetDirty, which only
 * requests a rebuild; the size itself changes later, in Fit.
 */
#include "platform/engine/ui/layout/ContentSizeFitter.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::Awake() { RectTransform::Require(gameObject()); }
void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable() {
    // Marks the rebuild directly because SetDirty returns early for a component that is not active
    // and enabled.
    if (IsAlive()) LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

void ContentSizeFitter::SetDirty() {
    // Fit itself resizes the rect during a rebuild, and the resulting dimension change may land
    // here; the isRebuilding check keeps it from requesting yet another rebuild.
    if (!IsAlive() || !isActiveAndEnabled() || LayoutRebuilder::isRebuilding()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // An Unconstrained axis keeps its current size, and the cast yields null when the transform is
    // not a RectTransform.
    if (mode == FitMode::Unconstrained || rect == nullptr) return;
    const float size = mode == FitMode::MinSize ? LayoutRebuilder::GetMinSize(rect, axis)
                                                : LayoutRebuilder::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::RegisterComponent() {
    ComponentRegistry::Register<ContentSizeFitter>(
        "ContentSizeFitter", [](ContentSizeFitter& fitter, Binder& b) {
            BindFields::EnumField(b, "horizontalFit", fitter.horizontalFit_,
                                  {"Unconstrained", "MinSize", "PreferredSize"});
            BindFields::EnumField(b, "verticalFit", fitter.verticalFit_,
                                  {"Unconstrained", "MinSize", "PreferredSize"});
        });
}

}  // namespace engine
