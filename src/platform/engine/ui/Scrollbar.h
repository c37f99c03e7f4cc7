#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A position 0..1 along a track with a handle of `size` (a fraction of the track), optionally
// in numberOfSteps steps. The handle rect's anchors show it; dragging the handle moves it.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    // 0 or 1 for a continuous value; otherwise values snap to that many steps.
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void RegisterComponent();

protected:
    void OnEnable() override;

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;
    float Stepped(float value) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    UIEvent<float> onValueChanged_;
    Vector2 dragOffset_;
};

}  // namespace engine
