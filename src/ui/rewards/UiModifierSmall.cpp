/*
 * Fills the small modifier item from its library record through the shared counted view and the
 * table of rarity looks, and leaves showing and hiding to UiDropSmallBaseAnim.
 */
#include "ui/rewards/UiModifierSmall.h"

#include "content/library/ModifierLibItem.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void UiModifierSmall::RegisterComponent() {
    engine::ComponentRegistry::Register<UiModifierSmall>("UiModifierSmall");
}

void UiModifierSmall::Load(UiFactory& uiFactory, std::int32_t modifierId) {
    // The look is picked only when a record came back, since the rarity is read from it.
    if (const ModifierLibItem* item = _view.Load(uiFactory, modifierId)) {
        _view.ShowLook(_rarityLooks.Pick(item->Rarity()));
    }
}

void UiModifierSmall::SetCount(std::int32_t count) { _view.SetCount(count); }

void UiModifierSmall::SetPartsCount(std::int32_t count) { _view.SetPartsCount(count); }

// The base binds first, then the view and the looks, all from the same binder.
void UiModifierSmall::Bind(engine::Binder& binder) {
    UiDropSmallBaseAnim::Bind(binder);
    _view.Bind(binder);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
