/*
 * Forwards each setting to the Tween method of the same name and casts the shared pointer that
 * comes back to Self, so a chain never decays to the base type. The class adds no state; Chain
 * does the cast for the settings, and SharedSelf does it for methods that a subclass adds.
 */
#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <string>
#include <utility>

namespace tween {

// The chainable settings of Tween, returning the concrete type, so that
// `Tweens::To(...)->SetEase(Ease::Linear)->SetLoops(2)` stays a Tweener<T>.
template <class Self>
class TweenOf : public Tween {
public:
    // A name declared here hides all of Tween's overloads of that name, so an overload added to
    // Tween must be forwarded here as well before a chain can use it.
    std::shared_ptr<Self> SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    std::shared_ptr<Self> SetEase(Ease ease, float overshootOrAmplitude) {
        return Chain(Tween::SetEase(ease, overshootOrAmplitude));
    }
    std::shared_ptr<Self> SetEase(Ease ease, float amplitude, float period) {
        return Chain(Tween::SetEase(ease, amplitude, period));
    }
    std::shared_ptr<Self> SetEase(EaseCurve curve) {
        return Chain(Tween::SetEase(std::move(curve)));
    }
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Chain(Tween::SetLoops(loops, type));
    }
    std::shared_ptr<Self> SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    std::shared_ptr<Self> SetUpdate(bool isIndependentUpdate) {
        return Chain(Tween::SetUpdate(isIndependentUpdate));
    }
    std::shared_ptr<Self> SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
    std::shared_ptr<Self> SetRelative(bool relative = true) {
        return Chain(Tween::SetRelative(relative));
    }
    // A pointer to a class derived from engine::Object picks this overload, since conversion to a
    // base class ranks above conversion to void.
    std::shared_ptr<Self> SetTarget(const engine::Object* target) {
        return Chain(Tween::SetTarget(target));
    }
    std::shared_ptr<Self> SetTarget(const void* target) { return Chain(Tween::SetTarget(target)); }
    std::shared_ptr<Self> SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    std::shared_ptr<Self> SetDebugLabel(std::string label) {
        return Chain(Tween::SetDebugLabel(std::move(label)));
    }
    std::shared_ptr<Self> OnStart(Callback callback) {
        return Chain(Tween::OnStart(std::move(callback)));
    }
    std::shared_ptr<Self> OnUpdate(Callback callback) {
        return Chain(Tween::OnUpdate(std::move(callback)));
    }
    std::shared_ptr<Self> OnStepComplete(Callback callback) {
        return Chain(Tween::OnStepComplete(std::move(callback)));
    }
    std::shared_ptr<Self> OnComplete(Callback callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }
    std::shared_ptr<Self> OnKill(Callback callback) {
        return Chain(Tween::OnKill(std::move(callback)));
    }

protected:
    using Tween::Tween;

    // The cast is unchecked: it holds only while Self is the class that derives from
    // TweenOf<Self>, or a base of the real object.
    static std::shared_ptr<Self> Chain(const std::shared_ptr<Tween>& self) {
        return std::static_pointer_cast<Self>(self);
    }
    // Needs a shared_ptr to own the tween already, so it cannot be called from a constructor.
    std::shared_ptr<Self> SharedSelf() { return Chain(shared_from_this()); }
};

}  // namespace tween
