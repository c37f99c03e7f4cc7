#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "platform/engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
class Binder;
class Graphic;
class Image;
class RectTransform;
class Sprite;

// Base of the controls a player presses. It is interactable when its own flag is on and every
// canvas group above allows interaction; its state (normal, highlighted, pressed, selected,
// disabled) shows through the transition: a colour tint on the target graphic, a sprite swap on
// the target image, or triggers on the object's animator.
class Selectable : public Script,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite;
        std::shared_ptr<Sprite> pressedSprite;
        std::shared_ptr<Sprite> selectedSprite;
        std::shared_ptr<Sprite> disabledSprite;
    };
    struct AnimationTriggers {
        std::string normalTrigger = "Normal";
        std::string highlightedTrigger = "Highlighted";
        std::string pressedTrigger = "Pressed";
        std::string selectedTrigger = "Selected";
        std::string disabledTrigger = "Disabled";
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(const AnimationTriggers& triggers) { animationTriggers_ = triggers; }
    // The graphic the transitions act on; by default the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;
    Animator* animator() const;
    RectTransform* rectTransform() const;

    bool IsInteractable() const;
    bool IsActiveAndInteractable() const;
    SelectionState currentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    // Makes this the event system's selection.
    void Select();

    // Enabled selectables, in the order they were enabled.
    static std::vector<Selectable*> allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

    static void BindSelectable(Selectable& selectable, Binder& b);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    // The state last shown, to notice when a canvas group above changes interactivity.
    SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine
