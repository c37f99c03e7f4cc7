/*
 * Shows a tinted text for a single use. Load sets the text, position and a white tint on an
 * inactive object; Show then activates it, arms the closing triggers and places the body. Hide
 * starts the out-animation, and its end event destroys the object, which in turn disarms the
 * triggers through OnDestroy.
 */
#include "ui/bubbles/TextBubble.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/bubbles/BubbleSupport.h"
#include "ui/buttons/DummyBtn.h"

namespace kestrune::ui {

void TextBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<TextBubble>("TextBubble");
}

void TextBubble::Load(const std::string& text, engine::Vector2 positionShow) {
    _text->SetText(text);
    gameObject()->SetActive(false);
    // Without a RectTransform the position is skipped and the rest of Load still applies.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetAnchoredPosition(positionShow);
    }
    // Load resets the tint, so a caller that wants another colour must call SetColor after it.
    SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void TextBubble::SetColor(engine::Color color) {
    // Body and tail take the same colour so that they read as one shape.
    _contentImage->SetColor(color);
    _tail->SetColor(color);
}

void TextBubble::Show() {
    gameObject()->SetActive(true);
    // Starting at time 0 means that a Show on a visible bubble replays the in-animation, while Arm
    // below replaces the earlier timer.
    _animator->Play("bubble_in", 0, 0.0f);
    const engine::Ref<TextBubble> self(this);
    _autoHide.Arm(_bubble.get(), [self] {
        // Tested because the bubble may have been destroyed before the tap or the timer calls
        // back.
        if (self) self->Hide();
    });
    SetPosition();
}

void TextBubble::Hide() {
    if (!gameObject()->IsAlive() || !gameObject()->activeInHierarchy()) return;
    _animator->Play("bubble_end", 0, 0.0f);
}

void TextBubble::OnHideDone() {
    // Hidden at once, then destroyed.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void TextBubble::Dispose() {
    _autoHide.Disarm();
}

void TextBubble::SetPosition() { BubbleSupport::PlaceTowardMiddle(*transform(), _content.get()); }

void TextBubble::OnAnimationEvent(const engine::AnimationEventData& event) {
    if (event.functionName == "OnShowDone") OnShowDone();
    if (event.functionName == "OnHideDone") OnHideDone();
}

void TextBubble::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.Reference("_text", _text);
    binder.Reference("_bubble", _bubble);
    binder.Reference("_content", _content);
    binder.Reference("_contentImage", _contentImage);
    binder.Reference("_tail", _tail);
}

void TextBubble::Update() {
    if (_autoHide.PointerReleasedSinceShown()) Hide();
}

void TextBubble::OnDestroy() { Dispose(); }

}  // namespace kestrune::ui
