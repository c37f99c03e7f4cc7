/*
 * Forwards clicks to the OnHiderClick event without the pointer data, so listeners learn that a
 * tap happened but not where; the image reference comes from Bind.
 */
#include "ui/framework/Hider.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::ui {

void Hider::RegisterComponent() { engine::ComponentRegistry::Register<Hider>("Hider"); }

engine::Image* Hider::Image() const { return _image.get(); }

void Hider::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    OnHiderClick.Raise();
}

void Hider::Bind(engine::Binder& binder) { binder.Reference("_image", _image); }

}  // namespace kestrune::ui
