#include "ui/rewards/UiModifierSmall.h"

#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierLibrary.h"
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
    ModifierLibrary* library = ModifierLibrary::Instance();
    std::shared_ptr<ModifierLibItem> item =
        library != nullptr ? library->GetSharedItem(modifierId) : nullptr;
    if (item == nullptr) return;
    _uiFactory = &uiFactory;
    _modifierLib = item;
    _title->SetText(item->title);
    if (const RarityContent* chosen =
            ModifierViewParts::Pick(item->Rarity(), _commonRarity, _rareRarity, _epicRarity,
                                    _legendaryRarity, _seasonRarity)) {
        _border->SetSprite(chosen->Border);
        _progressbar->SetSprite(chosen->Progressbar);
        _rarityIcon->SetSprite(chosen->Icon);
    }
    uiFactory.GetModifierIcon(*item, [icon = _icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->SetSprite(std::move(sprite));
    });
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
    ModifierViewParts::BindRecord(binder, "_commonRarity", _commonRarity);
    ModifierViewParts::BindRecord(binder, "_rareRarity", _rareRarity);
    ModifierViewParts::BindRecord(binder, "_legendaryRarity", _legendaryRarity);
    ModifierViewParts::BindRecord(binder, "_epicRarity", _epicRarity);
    ModifierViewParts::BindRecord(binder, "_seasonRarity", _seasonRarity);
}

}  // namespace kestrune::ui
