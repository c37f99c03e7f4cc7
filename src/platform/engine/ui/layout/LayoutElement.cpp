/*
 * Holds layout sizes set by hand and asks for a rebuild when one of them changes. The setters go
 * through Change, which compares, stores and then calls SetDirty; enabling and disabling call
 * SetDirty directly, since both alter what the parent's group gets to see. The binder is handed
 * the fields themselves, so binding does not pass through Change.
 */
#include "platform/engine/ui/layout/LayoutElement.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

namespace engine {

void LayoutElement::Awake() { RectTransform::Require(gameObject()); }
void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }

// Does not test whether the element is enabled, because OnDisable needs this call to get the
// layout redone without these values. A transform that is no RectTransform becomes null here,
// which MarkLayoutForRebuild ignores.
void LayoutElement::SetDirty() {
    if (!IsAlive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

// An equal value returns early, so setting the same size every frame queues no rebuild.
template <class T>
void LayoutElement::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) { Change(ignoreLayout_, value); }
void LayoutElement::SetMinWidth(float value) { Change(minWidth_, value); }
void LayoutElement::SetMinHeight(float value) { Change(minHeight_, value); }
void LayoutElement::SetPreferredWidth(float value) { Change(preferredWidth_, value); }
void LayoutElement::SetPreferredHeight(float value) { Change(preferredHeight_, value); }
void LayoutElement::SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
void LayoutElement::SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
void LayoutElement::SetLayoutPriority(int value) { Change(layoutPriority_, value); }

void LayoutElement::RegisterComponent() {
    ComponentRegistry::Register<LayoutElement>("LayoutElement", [](LayoutElement& e, Binder& b) {
        b.Field("ignoreLayout", e.ignoreLayout_);
        b.Field("minWidth", e.minWidth_);
        b.Field("minHeight", e.minHeight_);
        b.Field("preferredWidth", e.preferredWidth_);
        b.Field("preferredHeight", e.preferredHeight_);
        b.Field("flexibleWidth", e.flexibleWidth_);
        b.Field("flexibleHeight", e.flexibleHeight_);
        b.Field("layoutPriority", e.layoutPriority_);
    });
}

}  // namespace engine
