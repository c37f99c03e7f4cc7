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
    std::shared_ptr<ModifierLibItem> item = ModifierViewParts::Find(modifierId);
    if (item == nullptr) return;
    _uiFactory = &uiFactory;
    _modifierLib = item;
    _title->SetText(item->title);
    ModifierViewParts::ShowLook(_rarityLooks.Pick(item->Rarity()), *_border, *_progressbar,
                                *_rarityIcon);
    ModifierViewParts::LoadIcon(uiFactory, *item, _icon);
}

void UiModifierSmall::SetCount(std::int32_t count) {
    ModifierViewParts::SetCount(count, *_count, *_partsCount, *_partsProgressbar, *_rarityIcon);
}

void UiModifierSmall::SetPartsCount(std::int32_t count) {
    ModifierViewParts::SetPartsCount(count, _modifierLib.get(), *_count, *_partsCount,
                                     *_partsProgressbar, *_rarityIcon);
}

void UiModifierSmall::Bind(engine::Binder& binder) {
    UiDropSmallBaseAnim::Bind(binder);
    binder.Reference("_icon", _icon);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    binder.Reference("_partsCount", _partsCount);
    binder.Reference("_partsProgressbar", _partsProgressbar);
    binder.Reference("_border", _border);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_rarityIcon", _rarityIcon);
    _rarityLooks.Bind(binder);
}

}  // namespace kestrune::ui
