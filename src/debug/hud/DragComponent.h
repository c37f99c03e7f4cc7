#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {
class Binder;
class RectTransform;
}  // namespace engine

namespace kestrune::debugging {

// Lets a panel of the debug overlay be dragged about: each drag moves it by the pointer's
// delta.
class DragComponent : public engine::Script, public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> rectTransform;

    void OnDrag(engine::PointerEventData& eventData) override;

    void Bind(engine::Binder& binder) { (void)binder; }

protected:
    void Awake() override;
};

}  // namespace kestrune::debugging
