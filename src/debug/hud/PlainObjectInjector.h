#pragma once

#include "debug/hud/IObjectInjector.h"

namespace kestrune::debugging {

// A widget copied straight from its template.
class PlainObjectInjector : public IObjectInjector {
public:
    HUDWidget* Inject(const engine::Prefab& widgetTemplate, engine::Transform* parent) override;
};

}  // namespace kestrune::debugging
