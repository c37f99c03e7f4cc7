#pragma once

#include "debug/hud/InjectorKind.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

namespace di {
class Container;
}

namespace engine {
class Binder;
class Prefab;
}  // namespace engine

namespace kestrune::debugging {

class HUDNode;

// Base of the floating panels of the debug overlay. The node that makes a widget calls
// Initialize once it is set up; Draw runs every frame while the widget is switched on and
// OnDismiss when its object is destroyed, whatever destroyed it.
class HUDWidget : public engine::Script {
public:
    engine::Ref<HUDNode> ParentNode;
    // Set on the widget's template: how the overlay must make it.
    InjectorKind Injector = InjectorKind::Plain;

    virtual void Initialize() = 0;
    virtual void Draw() = 0;
    virtual void OnDismiss() {}
    // The services of a widget made through the overlay's dependency scope.
    virtual void Construct(di::Container& container) { (void)container; }

    // The kind written on the template's widget component; Plain when it writes none.
    static InjectorKind InjectorOf(const engine::Prefab& widgetTemplate);

    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace kestrune::debugging
