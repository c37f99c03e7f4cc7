/*
 * Toggles a reusable text note. Show either opens it and arms the tap area and the timer, or hands
 * over to Hide when it is already visible. Hide only starts the out-animation; its end event
 * switches the object off, and OnDisable then releases the listener and the timer.
 */
#include "ui/bubbles/MutagenBubble.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "ui/bubbles/BubbleSupport.h"
#include "ui/buttons/DummyBtn.h"

namespace kestrune::ui {

void MutagenBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<MutagenBubble>("MutagenBubble");
}

void MutagenBubble::Load(const std::string& text) { _description->SetText(text); }

void MutagenBubble::Show() {
    if (gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    _animator->Play("bubble_in", 0, 0.0f);
    // Arm also records the frame, so the release of the tap that opened the note is not taken by
    // Update as a reason to close it.
    _autoHide.Arm(_bubble.get(), [this] { Hide(); });
}

void MutagenBubble::Hide() {
    // There is no check that the in-animation has ended, so a Hide during it goes straight to
    // "bubble_end".
    if (!gameObject()->activeInHierarchy()) return;
    _animator->Play("bubble_end", 0, 0.0f);
}

void MutagenBubble::OnShowDone() { _horizontalLayoutGroup->SetEnabled(true); }

void MutagenBubble::OnHideDone() {
    // Reached from the animation event and, through Dispose, from OnDisable; the check skips an
    // object that is already switched off.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void MutagenBubble::Dispose() {
    OnHideDone();
    _autoHide.Disarm();
}

void MutagenBubble::OnAnimationEvent(const engine::AnimationEventData& event) {
    if (event.functionName == "OnShowDone") OnShowDone();
    if (event.functionName == "OnHideDone") OnHideDone();
}

void MutagenBubble::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.Reference("_content", _content);
    binder.Reference("_bubble", _bubble);
    binder.Reference("_horizontalLayoutGroup", _horizontalLayoutGroup);
    binder.Reference("_description", _description);
}

void MutagenBubble::Update() {
    if (_autoHide.PointerReleasedSinceShown()) Hide();
}

void MutagenBubble::OnDisable() { Dispose(); }

}  // namespace kestrune::ui
