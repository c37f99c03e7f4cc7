/*
 * Animates the large view of a card slot on top of UiDropBaseAnim: the picture scales, and the
 * glow and star are passed along as its effects. The bound objects are used unchecked, so Bind
 * must come first.
 */
#include "ui/rewards/UiSlotAnimation.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <utility>

namespace kestrune::ui {

void UiSlotAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiSlotAnimation>("UiSlotAnimation");
}

void UiSlotAnimation::Show(Action onDone) {
    // The base runs without a callback, and onDone is given to PlayShow only.
    UiDropBaseAnim::Show(nullptr);
    PlayShow(AnimatedParts(), "UiSlotAnimation :: Show", std::move(onDone));
}

void UiSlotAnimation::Hide(Action onDone) {
    UiDropBaseAnim::Hide(nullptr);
    PlayHide(AnimatedParts(), "UiSlotAnimation :: Hide", std::move(onDone));
}

void UiSlotAnimation::Bind(engine::Binder& binder) {
    UiDropBaseAnim::Bind(binder);
    binder.Reference("_imageRect", _imageRect);
    binder.Reference("_glow", _glow);
    binder.Reference("_fxStar", _fxStar);
}

// The picture starts at scale 0 with both effects off, so neither is seen before the picture has
// grown.
void UiSlotAnimation::ResetDataShowAnim() {
    _imageRect->SetLocalScale(engine::Vector3::zero());
    _glow->SetActive(false);
    _fxStar->SetActive(false);
    UiDropBaseAnim::ResetDataShowAnim();
}

// The hide starts from full size; the effects are left as they are here.
void UiSlotAnimation::ResetDataHideAnim() {
    _imageRect->SetLocalScale(engine::Vector3::one());
    UiDropBaseAnim::ResetDataHideAnim();
}

UiDropBaseAnim::Parts UiSlotAnimation::AnimatedParts() {
    return {_imageRect.get(), nullptr, EffectsSwitch(_glow, _fxStar)};
}

}  // namespace kestrune::ui
