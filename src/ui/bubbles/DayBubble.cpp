/*
 * Runs a reusable bubble through its animations. Load fills the item, Show starts the in-animation
 * with the item transparent, and the animation's end event leads to OnShowDone, which places the
 * body and reveals the item. Hide plays the out-animation, whose end event switches the object
 * off; being disabled then disarms the tap listener and the timer. _isShowDone links the two
 * halves: it is set when the in-animation ends and Hide does nothing before that.
 */
#include "ui/bubbles/DayBubble.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "ui/bubbles/BubbleSupport.h"
#include "ui/bubbles/DayBubbleItem.h"
#include "ui/buttons/DummyBtn.h"

namespace kestrune::ui {

void DayBubble::RegisterComponent() {
    engine::ComponentRegistry::Register<DayBubble>("DayBubble");
}

void DayBubble::Load(const std::string& time) {
    // The item is made on the first Load and reused afterwards; later calls change its text and
    // parent.
    if (!_currentBubbleItem) {
        _currentBubbleItem = engine::Instantiate(*_bubbleItem, _content.get());
    }
    // Inactive while it moves under the first layout group. Without such a group it stays where it
    // was made, under _content.
    _currentBubbleItem->gameObject()->SetActive(false);
    if (!_verticalLayoutGroups.empty() && _verticalLayoutGroups.front()) {
        _currentBubbleItem->transform()->SetParent(_verticalLayoutGroups.front()->transform(),
                                                   false);
    }
    _currentBubbleItem->gameObject()->SetActive(true);
    for (const auto& group : _verticalLayoutGroups) {
        // Empty groups are left in whatever state they have; the one that has just received the
        // item is switched on.
        if (!group || group->transform()->childCount() == 0) continue;
        group->SetEnabled(true);
        group->gameObject()->SetActive(true);
    }
    _currentBubbleItem->Load(time);
}

DayBubbleItem* DayBubble::CurrentBubbleItem() const { return _currentBubbleItem.get(); }

void DayBubble::Show() {
    // A second Show acts as a close, but during the in-animation Hide returns early and the bubble
    // simply goes on opening.
    if (gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    if (_currentBubbleItem) _currentBubbleItem->CanvasGroup()->SetAlpha(0.0f);
    _horizontalLayoutGroup->SetEnabled(false);
    gameObject()->SetActive(true);
    _animator->Play("bubble_in", 0, 0.0f);
    _autoHide.Arm(_bubble.get(), [this] { Hide(); });
}

void DayBubble::Hide() {
    if (!gameObject()->activeInHierarchy() || !_isShowDone) return;
    _animator->Play("bubble_end", 0, 0.0f);
}

void DayBubble::OnShowDone() {
    // Layout and position are settled while the alpha is still 0, so the item is not seen jumping
    // into place.
    _horizontalLayoutGroup->SetEnabled(true);
    SetPosition();
    if (_currentBubbleItem) _currentBubbleItem->CanvasGroup()->SetAlpha(1.0f);
    _isShowDone = true;
}

void DayBubble::OnHideDone() {
    // activeSelf can still be true when a parent was switched off; clearing it keeps the bubble
    // from coming back with that parent.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    _isShowDone = false;
}

void DayBubble::Dispose() {
    OnHideDone();
    _autoHide.Disarm();
}

void DayBubble::SetPosition() {
    // _content is bound as a plain Transform. If it is not a RectTransform the cast gives null and
    // the body is not moved.
    BubbleSupport::PlaceTowardMiddle(*transform(),
                                     dynamic_cast<engine::RectTransform*>(_content.get()));
}

void DayBubble::OnAnimationEvent(const engine::AnimationEventData& event) {
    // These strings must match the function names in the animation's events; other names are
    // ignored.
    if (event.functionName == "OnShowDone") OnShowDone();
    if (event.functionName == "OnHideDone") OnHideDone();
}

void DayBubble::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.Reference("_bubbleItem", _bubbleItem);
    binder.Reference("_content", _content);
    binder.Reference("_bubble", _bubble);
    binder.Reference("_horizontalLayoutGroup", _horizontalLayoutGroup);
    binder.References("_verticalLayoutGroups", _verticalLayoutGroups);
}

void DayBubble::Update() {
    if (_autoHide.PointerReleasedSinceShown()) Hide();
}

void DayBubble::OnDisable() { Dispose(); }

}  // namespace kestrune::ui
