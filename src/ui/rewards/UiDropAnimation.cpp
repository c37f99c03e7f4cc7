/*
 * Supplies the image, count, glow and star that the base's show and hide animate for an amount.
 * The base call in Show and Hide comes first, since it puts these parts at their start values
 * through the reset overrides below, and PlayShow or PlayHide then moves them.
 */
#include "ui/rewards/UiDropAnimation.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void UiDropAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiDropAnimation>("UiDropAnimation");
}

void UiDropAnimation::SetCount(const std::string& count) { _count->SetText(count); }

void UiDropAnimation::Show(Action onDone) {
    UiDropBaseAnim::Show(nullptr);
    PlayShow(AnimatedParts(), "UiDropAnimation.Show", std::move(onDone));
}

void UiDropAnimation::Hide(Action onDone) {
    UiDropBaseAnim::Hide(nullptr);
    PlayHide(AnimatedParts(), "UiDropAnimation.Hide", std::move(onDone));
}

void UiDropAnimation::Bind(engine::Binder& binder) {
    UiDropBaseAnim::Bind(binder);
    binder.Reference("_count", _count);
    binder.Reference("_imageRect", _imageRect);
    binder.Reference("_countRect", _countRect);
    binder.Reference("_glow", _glow);
    binder.Reference("_fxStar", _fxStar);
}

// Image and count grow from 0, and the effects wait for PlayShow to switch them on at 0.119 s.
void UiDropAnimation::ResetDataShowAnim() {
    _imageRect->SetLocalScale(engine::Vector3::zero());
    _countRect->SetLocalScale(engine::Vector3::zero());
    _glow->SetActive(false);
    _fxStar->SetActive(false);
    UiDropBaseAnim::ResetDataShowAnim();
}

// The effects are not touched here; PlayHide switches them off itself.
void UiDropAnimation::ResetDataHideAnim() {
    _imageRect->SetLocalScale(engine::Vector3::one());
    _countRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

// With a count rect, PlayShow builds five tweens rather than four.
UiDropBaseAnim::Parts UiDropAnimation::AnimatedParts() {
    return {_imageRect.get(), _countRect.get(),
            EffectsSwitch(_glow, _fxStar)};
}

}  // namespace kestrune::ui
