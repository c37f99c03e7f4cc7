/*
 * Shows an icon with a text once and then destroys itself. Load fills the bubble and leaves it
 * inactive, so Show has to follow; Show starts the in-animation, arms the closing triggers and
 * places the body. A tap, a pointer release or the timer leads to Hide, and the end event of the
 * out-animation leads to OnHideDone, which removes the object.
 */
#include "ui/bubbles/IconAndTextBubble.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/bubbles/BubbleSupport.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void IconAndTextBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<IconAndTextBubble>("IconAndTextBubble");
}

void IconAndTextBubble::Load(std::shared_ptr<engine::Sprite> sprite, const std::string& text,
                             engine::Vector2 positionShow) {
    _text->SetText(text);
    _icon->SetSprite(std::move(sprite));
    gameObject()->SetActive(false);
    _rect->SetAnchoredPosition(positionShow);
}

void IconAndTextBubble::Show() {
    gameObject()->SetActive(true);
    _animator->Play("bubble_in", 0, 0.0f);
    // The callback holds a Ref instead of a bare this and tests it, so a late call finds an empty
    // Ref once the bubble is gone.
    const engine::Ref<IconAndTextBubble> self(this);
    _autoHide.Arm(_bubble.get(), [self] {
        if (self) self->Hide();
    });
    // Placed anew at each Show, since the side depends on where the bubble is on screen at that
    // moment.
    SetPosition();
}

void IconAndTextBubble::Hide() {
    // IsAlive is tested first because the triggers can still call Hide around the time the object
    // is destroyed.
    if (!gameObject()->IsAlive() || !gameObject()->activeInHierarchy()) return;
    _animator->Play("bubble_end", 0, 0.0f);
}

void IconAndTextBubble::OnHideDone() {
    gameObject()->SetActive(false);
    // The instance cannot be shown again after this; its owner needs a new one.
    engine::Object::Destroy(gameObject());
}

void IconAndTextBubble::Dispose() {
    _autoHide.Disarm();
}

void IconAndTextBubble::SetPosition() {
    BubbleSupport::PlaceTowardMiddle(*transform(), _content.get());
}

void IconAndTextBubble::OnAnimationEvent(const engine::AnimationEventData& event) {
    if (event.functionName == "OnShowDone") OnShowDone();
    if (event.functionName == "OnHideDone") OnHideDone();
}

void IconAndTextBubble::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.Reference("_text", _text);
    binder.Reference("_icon", _icon);
    binder.Reference("_bubble", _bubble);
    binder.Reference("_content", _content);
    binder.Reference("_rect", _rect);
}

void IconAndTextBubble::Update() {
    if (_autoHide.PointerReleasedSinceShown()) Hide();
}

void IconAndTextBubble::OnDestroy() { Dispose(); }

}  // namespace kestrune::ui
