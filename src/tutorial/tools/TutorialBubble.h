#pragma once

#include "content/library/TutorialStepLibItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

// One hint bubble of a tutorial step: it grows to fit its text in steps, places its tail or
// tails, stands where its record's layout says (or with its tail tip at a point), and pops in
// and out. Its parent is the content layer; the template's rectangle is anchored at the parent's
// top-left corner with its pivot at its centre.
//
// Template fields: "_rectTransformTailUp", "_rectTransformTailDown",
// "_rectTransformTailSecondDown", "_text".
class TutorialBubble : public engine::Script {
public:
    using Bubble = TutorialStepLibItem::Bubble;

    static constexpr float MARGIN = 24.0f;
    static constexpr float MIN_WIDTH = 1032.0f;
    static constexpr float MIN_HEIGHT = 193.0f;
    static constexpr float SIZE_GROWTH_STEP = 40.0f;
    static constexpr float MIN_ASPECT_RATIO = 0.35f;

    static void RegisterComponent();

    // Hides the tails and the bubble, keeps the record, sets its text and its tail. Throws
    // std::out_of_range naming "bubbleTail" for a tail outside the known ones.
    void Init(const Bubble& bubble);
    // Sets the text and sizes the bubble: the first size, by growing height and then growing
    // width, at which the text fits; the last one tried when none does.
    void SetText(const std::string& text);
    void SetPositionTail(Bubble::BubbleTail bubbleTail);
    // Places the bubble by its record's alignment and offset, kept 24 units inside the parent.
    void SetPositionFromBubbleData();
    // Places the bubble with its tail tip at a point of the parent, measured from its centre.
    void SetPosition(engine::Vector2 anchoredPosition);
    void SetAnchoredPositionTail(engine::RectTransform* tail, float x);
    static float GetDeltaXByHAlign(Bubble::Layout::HAlign hAlign, float parentWidth, float width);
    static float GetDeltaYByVAlign(Bubble::Layout::VAlign vAlign, float parentHeight,
                                   float height);

    // Throws std::logic_error "already active!" while shown.
    void Show(std::function<void()> onComplete);
    void Hide(std::function<void()> onComplete);
    void ForceHide();
    void Dispose();
    void Destroy();

    bool IsActive() const { return _isActive; }
    engine::RectTransform* Rect() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillSequence();
    void ResetView();
    static bool IsLowerTail(Bubble::BubbleTail tail);

    engine::Ref<engine::RectTransform> _rectTransformTailUp;
    engine::Ref<engine::RectTransform> _rectTransformTailDown;
    engine::Ref<engine::RectTransform> _rectTransformTailSecondDown;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _parentRectTransform;
    std::optional<Bubble> _bubble;
    std::shared_ptr<tween::Sequence> _seq;
    bool _isActive = false;
};

}  // namespace kestrune
