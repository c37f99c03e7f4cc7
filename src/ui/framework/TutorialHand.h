#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class Binder;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {

// The animated pointing hand of the tutorial: the hand graphic, driven by its animator (states
// "Hand_tap" and "Hand_on"), taps once a second on its spot and shows a ring that grows and fades
// under the fingertip at every tap. It enters by sliding in, swipes between two points, or, when
// embedded in another view, is switched on and off in place with the parameterless Show and Hide.
//
// Template fields: "_rectTransformParent" (the movable frame: the template's root, so that
// turning the root turns the hand about the point it stands on), "_rectTransformHand" (the hand
// graphic, its pivot on the fingertip), "_rectTransformTap" (the tap ring),
// "_spriteRendererAreaTap" (the ring's sprite), "_handAnimator".
class TutorialHand : public engine::Script {
public:
    enum class ActionType : std::int32_t { Tap = 0, On = 1, Full = 2 };

    static constexpr const char* TapState = "Hand_tap";
    static constexpr const char* OnState = "Hand_on";
    // Where the sliding entrance starts, below the canvas centre.
    static constexpr engine::Vector2 FullStart{0.0f, -800.0f};

    static void RegisterComponent();

    // Switches the hand graphic and the tap ring off.
    void Init();
    // Slides in from `start` onto `target`, then taps there.
    void Show(engine::Vector2 start, engine::Vector2 target);
    // Taps at `position`.
    void Show(engine::Vector2 position);
    // For a hand embedded in a view: taps where it stands; nothing while already shown.
    void Show();
    // Undoes the parameterless Show only.
    void Hide();
    // Presses at `start`, slides to `target` turning upright, `loops` times, then `onComplete`.
    void Swipe(engine::Vector2 start, engine::Vector2 target, int loops,
               std::function<void()> onComplete);
    void Dispose();
    void Destroy();

    // "Hand_tap", "Hand_on", or empty for any other value.
    static std::string GetAnimationName(ActionType type);
    void PlayTap();
    void PlayOn();
    void PlayTapLoop();
    void ShowAreaTap();
    void DeActiveAreaTap();

    engine::RectTransform* Frame() const;
    const std::string& CurrentAnimationName() const { return _currentAnimationName; }
    bool IsShowing() const { return _isShowing; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void Play(const std::string& state);
    static void Kill(std::shared_ptr<tween::Sequence>& sequence);

    engine::Ref<engine::RectTransform> _rectTransformParent;
    engine::Ref<engine::RectTransform> _rectTransformHand;
    engine::Ref<engine::RectTransform> _rectTransformTap;
    engine::Ref<engine::SpriteRenderer> _spriteRendererAreaTap;
    engine::Ref<engine::Animator> _handAnimator;
    bool _isShowing = false;
    std::string _currentAnimationName;
    std::shared_ptr<tween::Sequence> _playAnimShowHandSequence;
    std::shared_ptr<tween::Sequence> _playAnimTapLoopSequence;
    std::shared_ptr<tween::Sequence> _playAreaTapSequence;
};

}  // namespace kestrune
