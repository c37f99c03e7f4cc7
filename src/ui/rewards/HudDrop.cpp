/*
 * The icon holds its drop item and bound image, hands the actual movement to a replaceable
 * strategy, and reports landing and destruction through events. Init, SetDropItem and
 * SetAnimateFlightTo must come before AnimateFlightTo, in that order for the preview to load.
 */
#include "ui/rewards/HudDrop.h"

#include "content/drops/DropItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/IAnimateFlight.h"

#include <utility>

namespace kestrune::ui {

void HudDrop::RegisterComponent() { engine::ComponentRegistry::Register<HudDrop>("HudDrop"); }

void HudDrop::Init(std::shared_ptr<UiFactory> uiFactory) { _uiFactory = std::move(uiFactory); }

void HudDrop::SetAnimateFlightTo(std::shared_ptr<IAnimateFlight> animateFlight) {
    _animateFlight = std::move(animateFlight);
}

void HudDrop::SetDropItem(std::shared_ptr<kestrune::DropItem> dropItem) {
    _dropItem = std::move(dropItem);
    LoadPreview();
}

engine::RectTransform* HudDrop::RectTransform() const { return _rectTransform.get(); }

void HudDrop::SetHudReceiver(engine::Transform* receiver) { _hudReceiver = receiver; }

// Dereferences the strategy without a check, so one must be set. The sequence is returned for the
// caller to place in its own and also kept here so the icon can kill it.
std::shared_ptr<tween::Sequence> HudDrop::AnimateFlightTo(engine::Vector2 target, float duration,
                                                          float startDuration,
                                                          std::function<void()> onDone) {
    _sequenceAnimateFlightTo =
        _animateFlight->AnimateFlightTo(_rectTransform.get(), _image.get(), target, duration,
                                        startDuration, [this, onDone = std::move(onDone)] {
                                            if (onDone) onDone();
                                            // Raised last, because a listener may destroy the icon
                                            // in response.
                                            OnShowDone.Raise(this);
                                        });
    return _sequenceAnimateFlightTo;
}

void HudDrop::KillSeqAnimateFlightTo() {
    if (_sequenceAnimateFlightTo) _sequenceAnimateFlightTo->Kill();
    _sequenceAnimateFlightTo = nullptr;
}

// Reached both by direct calls and from OnDestroy, so the flag keeps the event to a single raise.
void HudDrop::Dispose() {
    KillSeqAnimateFlightTo();
    if (_isDisposed) return;
    _isDisposed = true;
    // Raised before the item is cleared, so listeners can still read it.
    OnDestroyPerform.Raise(this);
    _dropItem = nullptr;
}

void HudDrop::Bind(engine::Binder& binder) {
    binder.Reference("_canvasGroup", _canvasGroup);
    binder.Reference("_rectTransform", _rectTransform);
    binder.Reference("_image", _image);
    binder.Field("Type", _type);
}

void HudDrop::OnDestroy() { Dispose(); }

void HudDrop::LoadPreview() {
    if (!_dropItem || !_uiFactory) return;
    // The callback captures the image reference rather than this, and tests it on arrival, since
    // the sprite may come after the icon has gone.
    engine::Ref<engine::Image> image = _image;
    _dropItem->GetSmallPreview(*_uiFactory, [image](std::shared_ptr<engine::Sprite> sprite) {
        if (sprite && image) image->SetSprite(std::move(sprite));
    });
}

}  // namespace kestrune::ui
