/*
 * Reduces interactivity, press, selection and hover to one state and shows it through the chosen
 * transition. The event handlers set a flag and call EvaluateAndTransitionToSelectionState, which
 * records the state in shownState_ and passes it to DoStateTransition. Update compares against
 * shownState_ to catch changes that arrive without an event. OnEnable and OnDisable also keep a
 * shared list of enabled instances, so a subclass that overrides them must call the base version.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Holds plain pointers and owns nothing, so an entry must leave the list in OnDisable before its
// object goes away.
std::vector<Selectable*>& EnabledSelectables() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

}  // namespace

void Selectable::Awake() {
    RectTransform::Require(gameObject());
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& all = EnabledSelectables();
    // The search keeps one entry per object even if this runs twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    pointerDown_ = false;
    // Records the state before showing it, so the next Update sees no difference and doesn't start
    // a second transition.
    shownState_ = currentSelectionState();
    DoStateTransition(shownState_, true);
}

void Selectable::OnDisable() {
    std::erase(EnabledSelectables(), this);
    // Clears the input flags so that the control doesn't come back pressed, highlighted or
    // selected when it is enabled again.
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    // Calls DoStateTransition directly because the evaluating method returns early once the
    // component is not enabled. The look returns to normal without a fade, provided the object is
    // still active in the hierarchy.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // A canvas group above may have changed interactivity.
    if (currentSelectionState() != shownState_) EvaluateAndTransitionToSelectionState();
}

// Returns a copy, so the caller's list keeps its length and order while selectables are enabled or
// disabled.
std::vector<Selectable*> Selectable::allSelectables() { return EnabledSelectables(); }

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    // Changes the flag before the selection is cleared, so a state evaluated during that call
    // already comes out as Disabled.
    interactable_ = value;
    if (!interactable_) {
        EventSystem* system = EventSystem::current();
        if (system != nullptr && system->currentSelectedGameObject() == gameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    EvaluateAndTransitionToSelectionState();
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransitionToSelectionState();
}

// Null when the target graphic is unset or is another kind of graphic; a sprite swap then does
// nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

Animator* Selectable::animator() const { return gameObject()->GetComponent<Animator>(); }

RectTransform* Selectable::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. A selected control held under the pointer shows Pressed;
// on release it shows Selected, and it shows Highlighted only once the selection has moved
// elsewhere.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActiveAndInteractable() && pointerDown_; }

// Repeats the priority of currentSelectionState: a press or a selection hides the highlight.
// Unlike that method, it also requires the component to be active and enabled.
bool Selectable::IsHighlighted() const {
    return isActiveAndEnabled() && IsInteractable() && pointerInside_ && !pointerDown_ &&
           !hasSelection_;
}

bool Selectable::IsActiveAndInteractable() const {
    return isActiveAndEnabled() && IsInteractable();
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (system == nullptr) return;
    system->SetSelectedGameObject(gameObject());
}

// Doesn't skip an unchanged state, because the setters rely on this call to show new colours,
// sprites or a new target while the state stays the same.
void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsAlive() || !isActiveAndEnabled()) return;
    shownState_ = currentSelectionState();
    DoStateTransition(shownState_, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsAlive() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
    // The values start out as those of Normal. It has no sprite of its own, so a swap to Normal
    // hands the image a null override.
    Color tint = colors_.normalColor;
    std::shared_ptr<Sprite> sprite;
    std::string trigger = animationTriggers_.normalTrigger;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = spriteState_.highlightedSprite;
            trigger = animationTriggers_.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = spriteState_.pressedSprite;
            trigger = animationTriggers_.pressedTrigger;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            sprite = spriteState_.selectedSprite;
            trigger = animationTriggers_.selectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = spriteState_.disabledSprite;
            trigger = animationTriggers_.disabledTrigger;
            break;
    }
    switch (transition_) {
        case Transition::None: break;
        case Transition::ColorTint:
            if (Graphic* graphic = targetGraphic_.get()) {
                // Only the tint uses `instant`, as a fade of zero length; the sprite swap and the
                // animator trigger ignore it.
                graphic->CrossFadeColor(tint * colors_.colorMultiplier,
                                        instant ? 0.0f : colors_.fadeDuration, true, true);
            }
            break;
        case Transition::SpriteSwap:
            if (Image* target = image()) target->SetOverrideSprite(sprite);
            break;
        case Transition::Animation:
            // An object without an animator, or with a disabled one, gets no trigger.
            if (Animator* anim = animator(); anim != nullptr && anim->isActiveAndEnabled()) {
                anim->SetTrigger(trigger);
            }
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* system = EventSystem::current())
            system->SetSelectedGameObject(gameObject());
    }
    // The press is recorded even while the control is not interactable. If it becomes interactable
    // with the button still held, Update finds Pressed in place of Disabled and shows it.
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Runs without an interactivity check, so a control disabled during a press still forgets the
    // press on release.
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Hover is tracked in every state, so the highlight can appear once a press, a selection or a
    // disabled state ends.
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // Leaves pointerDown_ alone: a press dragged off the control still shows Pressed until the
    // button is released.
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

// Subclasses call this first in their own registration to bind the shared fields. The transition
// names are listed in the order of the enum values 0 to 3, and the two must stay in step.
void Selectable::BindSelectable(Selectable& s, Binder& b) {
    b.Field("interactable", s.interactable_);
    BindFields::EnumField(b, "transition", s.transition_,
                          {"None", "ColorTint", "SpriteSwap", "Animation"});
    b.Field("normalColor", s.colors_.normalColor);
    b.Field("highlightedColor", s.colors_.highlightedColor);
    b.Field("pressedColor", s.colors_.pressedColor);
    b.Field("selectedColor", s.colors_.selectedColor);
    b.Field("disabledColor", s.colors_.disabledColor);
    b.Field("colorMultiplier", s.colors_.colorMultiplier);
    b.Field("fadeDuration", s.colors_.fadeDuration);
    b.Asset("highlightedSprite", s.spriteState_.highlightedSprite);
    b.Asset("pressedSprite", s.spriteState_.pressedSprite);
    b.Asset("selectedSprite", s.spriteState_.selectedSprite);
    b.Asset("disabledSprite", s.spriteState_.disabledSprite);
    BindFields::OptionalReference(b, "targetGraphic", s.targetGraphic_);
}

}  // namespace engine
