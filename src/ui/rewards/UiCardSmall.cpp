/*
 * Adds a picture and an age to the small summary item, whose show and hide come from the base.
 * Load works through the references that Bind fills.
 */
#include "ui/rewards/UiCardSmall.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/rewards/CardPicture.h"

namespace kestrune::ui {

void UiCardSmall::RegisterComponent() {
    engine::ComponentRegistry::Register<UiCardSmall>("UiCardSmall");
}

void UiCardSmall::Load(const std::string& imageUrl, std::int32_t age) {
    CardPicture::Load(*_loader, _image, *_age, imageUrl, age);
}

void UiCardSmall::Dispose() {
    UiDropSmallBaseAnim::Dispose();
    // The base's OnDestroy reaches this override too, perhaps with no loader bound, hence the
    // test.
    if (_loader) _loader->Dispose();
}

void UiCardSmall::Bind(engine::Binder& binder) {
    UiDropSmallBaseAnim::Bind(binder);
    binder.Reference("_image", _image);
    binder.Reference("_loader", _loader);
    binder.Reference("_age", _age);
}

}  // namespace kestrune::ui
