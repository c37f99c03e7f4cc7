#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"

namespace engine {
class Binder;
class Image;
class PointerEventData;
}  // namespace engine

namespace kestrune::ui {

// A full-screen image that darkens what lies behind it and reports taps on it: the dim layer
// under the top window, and the tap-anywhere layer of reward windows. The image ("_image") sits
// on the hider's object or below it; while it is disabled it takes no taps.
class Hider : public engine::Script, public engine::IPointerClickHandler {
public:
    // Registers "Hider" with the component registry, for scenes and templates.
    static void RegisterComponent();

    engine::Image* Image() const;

    // A tap on the image.
    vornhald::Event<> OnHiderClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace kestrune::ui
