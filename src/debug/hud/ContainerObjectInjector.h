#pragma once

#include "debug/hud/IObjectInjector.h"

namespace kestrune::debugging {

// A widget copied from its template whose services come from the overlay's current dependency
// scope. Without a scope the widget is not made.
class ContainerObjectInjector : public IObjectInjector {
public:
    HUDWidget* Inject(const engine::Prefab& widgetTemplate, engine::Transform* parent) override;
};

}  // namespace kestrune::debugging
