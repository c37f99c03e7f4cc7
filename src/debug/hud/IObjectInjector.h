#pragma once

#include <memory>

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace kestrune::debugging {

class HUDWidget;

// Makes a widget of the debug overlay from its template, under `parent`; null when the
// template holds no widget.
class IObjectInjector {
public:
    virtual ~IObjectInjector() = default;
    virtual HUDWidget* Inject(const engine::Prefab& widgetTemplate, engine::Transform* parent) = 0;
};

}  // namespace kestrune::debugging
