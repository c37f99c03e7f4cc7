#include "ui/rewards/UiModifierAnimation.h"

#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/rewards/ModifierViewParts.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

void BindRecord(engine::Binder& binder, const std::string& key,
                UiModifierAnimation::RarityContent& record) {
    binder.Field(key + ".RarityType", record.RarityType);
    binder.Asset(key + ".Border", record.Border);
    binder.Asset(key + ".Progressbar", record.Progressbar);
    binder.Asset(key + ".Icon", record.Icon);
    binder.Asset(key + ".Back", record.Back);
    binder.Reference(key + ".FxStar", record.FxStar);
    binder.Reference(key + ".Glow", record.Glow);
}

}  // namespace

void UiModifierAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiModifierAnimation>("UiModifierAnimation");
}

void UiModifierAnimation::Load(UiFactory& uiFactory, std::int32_t modifierId) {
    ModifierLibrary* library = ModifierLibrary::Instance();
    std::shared_ptr<ModifierLibItem> item =
        library != nullptr ? library->GetSharedItem(modifierId) : nullptr;
    if (item == nullptr) return;
    _uiFactory = &uiFactory;
    _modifierLib = item;
    _title->SetText(item->title);

    for (RarityContent* record :
         {&_commonRarity, &_rareRarity, &_epicRarity, &_legendaryRarity, &_seasonRarity}) {
        EffectsSwitch(record->Glow, record->FxStar)(false);
    }
    if (const RarityContent* chosen =
            ModifierViewParts::Pick(item->Rarity(), _commonRarity, _rareRarity, _epicRarity,
                                    _legendaryRarity, _seasonRarity)) {
        _border->SetSprite(chosen->Border);
        _progressbar->SetSprite(chosen->Progressbar);
        _rarityIcon->SetSprite(chosen->Icon);
        _backColor->SetSprite(chosen->Back);
        _currentGlow = chosen->Glow;
        _currentFxStar = chosen->FxStar;
    }

    uiFactory.GetModifierIcon(*item, [icon = _icon](std::shared_ptr<engine::Sprite> sprite) {
        if (icon) icon->SetSprite(std::move(sprite));
    });
    SetDescription(item->title);
}

void UiModifierAnimation::SetCount(std::int32_t count) {
    ModifierViewParts::SetCount(count, *_count, *_partsCount, *_partsProgressbar, *_rarityIcon);
}

void UiModifierAnimation::SetPartsCount(std::int32_t count) {
    ModifierViewParts::SetPartsCount(count, _modifierLib.get(), *_count, *_partsCount,
                                     *_partsProgressbar, *_rarityIcon);
}

void UiModifierAnimation::Show(Action onDone) {
    UiDropBaseAnim::Show(nullptr);
    PlayShow(AnimatedParts(), "UiModifierAnimation.Show", std::move(onDone));
}

void UiModifierAnimation::Hide(Action onDone) {
    UiDropBaseAnim::Hide(nullptr);
    PlayHide(AnimatedParts(), "UiModifierAnimation.Hide", std::move(onDone));
}

void UiModifierAnimation::Bind(engine::Binder& binder) {
    UiDropBaseAnim::Bind(binder);
    binder.Reference("_modifierRect", _modifierRect);
    binder.Reference("_icon", _icon);
    binder.Reference("_title", _title);
    binder.Reference("_count", _count);
    binder.Reference("_partsCount", _partsCount);
    binder.Reference("_partsProgressbar", _partsProgressbar);
    binder.Reference("_border", _border);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_rarityIcon", _rarityIcon);
    BindRecord(binder, "_commonRarity", _commonRarity);
    BindRecord(binder, "_rareRarity", _rareRarity);
    BindRecord(binder, "_legendaryRarity", _legendaryRarity);
    BindRecord(binder, "_epicRarity", _epicRarity);
    BindRecord(binder, "_seasonRarity", _seasonRarity);
}

void UiModifierAnimation::ResetDataShowAnim() {
    _modifierRect->SetLocalScale(engine::Vector3::zero());
    UiDropBaseAnim::ResetDataShowAnim();
}

void UiModifierAnimation::ResetDataHideAnim() {
    _modifierRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

UiDropBaseAnim::Parts UiModifierAnimation::AnimatedParts() {
    return {_modifierRect.get(), nullptr, EffectsSwitch(_currentGlow, _currentFxStar)};
}

}  // namespace kestrune::ui
