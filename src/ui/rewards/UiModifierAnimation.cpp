/*
 * Drives the large view of a modifier: loading fills the shared counted view and picks the look of
 * the record's rarity, while showing and hiding add this view's own motion to that of
 * UiDropBaseAnim. One chosen look goes to both the effects and the counted view, so the two agree.
 * Bind has to run before anything is animated, because the reset methods use _modifierRect without
 * a null check.
 */
#include "ui/rewards/UiModifierAnimation.h"

#include "content/library/ModifierLibItem.h"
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
// Each of the two bases has a Bind of its own, so this one runs both on the same record; without
// the second call the back and the effects would stay unbound.
void UiModifierAnimation::RarityContent::Bind(FlatRecord& record) {
    ModifierViewParts::RarityContent::Bind(record);
    RarityEffects::Bind(record);
}

void UiModifierAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiModifierAnimation>("UiModifierAnimation");
}

void UiModifierAnimation::Load(UiFactory& uiFactory, std::int32_t modifierId) {
    const ModifierLibItem* item = _view.Load(uiFactory, modifierId);
    if (item == nullptr) return;
    const RarityContent* chosen = _rarityLooks.Pick(item->Rarity());
    UseRarityEffects(_rarityLooks.All(), chosen);
    _view.ShowLook(chosen);
    SetDescription(item->title);
}

void UiModifierAnimation::SetCount(std::int32_t count) { _view.SetCount(count); }

void UiModifierAnimation::SetPartsCount(std::int32_t count) { _view.SetPartsCount(count); }

void UiModifierAnimation::Show(Action onDone) {
    // The base gets no callback: onDone goes to PlayShow alone, so it is handed on once. Hide does
    // the same.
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
    _view.Bind(binder);
    _rarityLooks.Bind(binder);
}

// Puts the picture at scale 0, the start pose of the show; the hide starts from scale 1 instead.
void UiModifierAnimation::ResetDataShowAnim() {
    _modifierRect->SetLocalScale(engine::Vector3::zero());
    UiDropBaseAnim::ResetDataShowAnim();
}

void UiModifierAnimation::ResetDataHideAnim() {
    _modifierRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

UiDropBaseAnim::Parts UiModifierAnimation::AnimatedParts() {
    return {_modifierRect.get(), nullptr, RarityEffectsSwitch()};
}

}  // namespace kestrune::ui
