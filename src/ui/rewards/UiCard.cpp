/*
 * Passes a picture address and an age to the shared CardPicture loader, along with the references
 * that Bind fills; Load dereferences two of them, so Bind has to come first.
 */
#include "ui/rewards/UiCard.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/CardPicture.h"

namespace kestrune::ui {

void UiCard::RegisterComponent() { engine::ComponentRegistry::Register<UiCard>("UiCard"); }

void UiCard::Load(const std::string& imageUrl, std::int32_t age) {
    CardPicture::Load(*_loader, _image, *_age, imageUrl, age);
}

void UiCard::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_loader", _loader);
    binder.Reference("_age", _age);
}

}  // namespace kestrune::ui
