/*
 * Maps the engine's callbacks to the widget's own: every update draws, and destruction dismisses
 * the widget before telling its node.
 */
#include "debug/hud/HUDWidget.h"

#include "debug/hud/HUDNode.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"

namespace kestrune::debugging {

// Reads the template's raw data, so the kind is known before a copy exists. The first component
// with an integer "Injector" decides.
InjectorKind HUDWidget::InjectorOf(const engine::Prefab& widgetTemplate) {
    const json::Value& root = widgetTemplate.root();
    if (!root.is_object() || !root.contains("components")) return InjectorKind::Plain;
    for (const json::Value& component : root["components"]) {
        if (component.is_object() && component.contains("Injector") &&
            component["Injector"].is_number_integer())
            return static_cast<InjectorKind>(component["Injector"].get<int>());
    }
    return InjectorKind::Plain;
}

void HUDWidget::Update() { Draw(); }

void HUDWidget::OnDestroy() {
    OnDismiss();
    // A widget destroyed before a node was linked has nobody to tell.
    if (HUDNode* node = ParentNode.get()) node->OnWidgetGone(*this);
}

void HUDWidget::Bind(engine::Binder& binder) { binder.Field("Injector", Injector); }

}  // namespace kestrune::debugging
