/*
 * Makes a widget by copying its template under the given parent and handing it the overlay's
 * current dependency scope, or gives null when there is no live scope.
 */
#include "debug/hud/ContainerObjectInjector.h"

#include "debug/HUDDelegate.h"
#include "debug/hud/HUDWidget.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/prefabs/Instantiate.h"

namespace kestrune::debugging {

HUDWidget* ContainerObjectInjector::Inject(const engine::Prefab& widgetTemplate,
                                           engine::Transform* parent) {
    HUDDelegate* hud = HUDDelegate::Instance();
    if (hud == nullptr || !hud->CurrentScope() || hud->CurrentScope()->IsDisposed()) return nullptr;
    std::shared_ptr<engine::GameObject> copy = engine::Instantiate(widgetTemplate, parent);
    auto* widget = copy->GetComponent<HUDWidget>();
    // The copy already hangs under the parent here, so one without a HUDWidget is destroyed rather
    // than left behind.
    if (widget == nullptr) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    widget->Construct(*hud->CurrentScope());
    return widget;
}

}  // namespace kestrune::debugging
