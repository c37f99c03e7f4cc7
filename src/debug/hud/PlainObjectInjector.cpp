/*
 * Instantiates the template under the parent and hands back the widget component found on the
 * copy.
 */
#include "debug/hud/PlainObjectInjector.h"

#include "debug/hud/HUDWidget.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/prefabs/Instantiate.h"

namespace kestrune::debugging {

HUDWidget* PlainObjectInjector::Inject(const engine::Prefab& widgetTemplate,
                                       engine::Transform* parent) {
    std::shared_ptr<engine::GameObject> copy = engine::Instantiate(widgetTemplate, parent);
    auto* widget = copy->GetComponent<HUDWidget>();
    // A copy without a widget is destroyed, so a null result leaves no stray object under the
    // parent.
    if (widget == nullptr) engine::Object::Destroy(copy);
    return widget;
}

}  // namespace kestrune::debugging
