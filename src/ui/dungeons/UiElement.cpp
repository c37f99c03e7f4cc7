/*
 * Shows one element's number and icon; Bind fills the text, image and sprite references that Load
 * then uses without checking them.
 */
#include "ui/dungeons/UiElement.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace kestrune::ui {

void UiElement::RegisterComponent() {
    engine::ComponentRegistry::Register<UiElement>("UiElement");
}

void UiElement::Load(std::int32_t elementId, std::int32_t count) {
    _elementValue->SetText(std::to_string(count));
    // Ids count from 1 and sprites from 0, so element 3 takes _sprites[2]. Id 0 would wrap to a
    // huge index here, which the test below rejects.
    const auto index = static_cast<std::size_t>(elementId - 1);
    if (elementId >= 1 && elementId <= 4 && index < _sprites.size())
        _elementImage->SetSprite(_sprites[index]);
}

void UiElement::Bind(engine::Binder& binder) {
    binder.Reference("_elementImage", _elementImage);
    binder.Reference("_elementValue", _elementValue);
    binder.Assets("_sprites", _sprites);
}

}  // namespace kestrune::ui
