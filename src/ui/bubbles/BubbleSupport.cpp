/*
 * Ties the ways a bubble closes to one hide callback and places bubble bodies on screen. Arm
 * attaches the callback to the tap area and to a delayed call, and records the current frame;
 * PointerReleasedSinceShown compares against that frame when a bubble polls it from Update. Disarm
 * undoes the listener and the timer but leaves the frame as it is.
 */
#include "ui/bubbles/BubbleSupport.h"

#include "content/library/ControlLibrary.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/buttons/DummyBtn.h"

namespace kestrune::ui {

BubbleSupport::~BubbleSupport() { Disarm(); }

void BubbleSupport::Arm(DummyBtn* bubble, const std::function<void()>& hide) {
    // Must come before _bubble is replaced, because the old handle has to be removed from the
    // button it was added to.
    Disarm();
    _bubble = bubble;
    if (_bubble) _hideListener = _bubble->AddListener(hide);
    _tween = tween::Tweens::DelayedCall(Delay(), hide, true);
    MarkShown();
}

void BubbleSupport::Disarm() {
    // The handle is dropped even when _bubble is empty, so a second Disarm finds nothing to do.
    if (_hideListener && _bubble) _bubble->RemoveListener(*_hideListener);
    _hideListener.reset();
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

bool BubbleSupport::PointerReleasedSinceShown() const {
    // Shown in frame 100, a release in frame 100 is ignored and one in frame 101 counts.
    if (engine::Time::frameCount() == _shownFrame) return false;
    if (engine::Input::GetMouseButtonUp(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended) return true;
    }
    return false;
}

void BubbleSupport::MarkShown() { _shownFrame = engine::Time::frameCount(); }

float BubbleSupport::Delay() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library != nullptr ? library->Client() : nullptr;
    return client != nullptr ? static_cast<float>(client->bubbleDelay) : 0.0f;
}

void BubbleSupport::PlaceTowardMiddle(const engine::Transform& anchor,
                                      engine::RectTransform* body) {
    if (body == nullptr) return;
    engine::Vector3 point = anchor.position();
    if (engine::Camera* camera = engine::Camera::main()) point = camera->WorldToScreenPoint(point);
    // Both sides are whole pixels: a width of 1081 gives half 540, and an x of 540.9 is cut to 540
    // and counts as the middle.
    const int x = static_cast<int>(point.x);
    const int half = engine::Screen::width() / 2;
    engine::Vector2 position = body->anchoredPosition();
    if (x < half) {
        body->SetPivot({0.0f, 0.0f});
        position.x = -Aside;
    } else if (x > half) {
        body->SetPivot({1.0f, 0.0f});
        position.x = Aside;
    } else {
        body->SetPivot({0.5f, 0.0f});
        position.x = 0.0f;
    }
    body->SetAnchoredPosition(position);
}

}  // namespace kestrune::ui
