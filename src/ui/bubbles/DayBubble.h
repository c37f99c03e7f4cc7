#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/input/EventInterfaces.h"
#include "ui/bubbles/BubbleSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Binder;
class HorizontalLayoutGroup;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace kestrune::ui {

class DayBubbleItem;
class DummyBtn;

// The bubble of a day of the quest week: the time left until the day ends. Part of its host's
// template; Show toggles it. It closes on a tap on it, on any pointer release once its
// in-animation is over, and after the client setting bubbleDelay (a timer that fires during
// the in-animation does nothing). Its item stays invisible until the in-animation ends, then
// the body is placed toward the middle of the screen.
//
// Template fields: "_animator" (states "bubble_in" and "bubble_end", whose end events call
// OnShowDone and OnHideDone), "_bubbleItem" (the item's template), "_content" (where the item
// is made; the placed rect), "_bubble" (the tap area), "_horizontalLayoutGroup",
// "_verticalLayoutGroups".
class DayBubble : public engine::Script, public engine::IAnimationEventHandler {
public:
    static void RegisterComponent();

    void Load(const std::string& time);
    void Show();
    void Hide();
    void OnShowDone();
    void OnHideDone();
    void Dispose();
    void SetPosition();

    bool IsShowDone() const { return _isShowDone; }
    DayBubbleItem* CurrentBubbleItem() const;

    void OnAnimationEvent(const engine::AnimationEventData& event) override;
    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<DayBubbleItem> _bubbleItem;
    engine::Ref<engine::Transform> _content;
    engine::Ref<DummyBtn> _bubble;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> _verticalLayoutGroups;
    engine::Ref<DayBubbleItem> _currentBubbleItem;
    bool _isShowDone = false;
    // The tap area's hide listener, the auto-hide timer and the frame of the last show.
    BubbleSupport _autoHide;
};

}  // namespace kestrune::ui
