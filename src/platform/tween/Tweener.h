#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/TweenOf.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace tween {

// A tween of one value of type T (float, Vector2, Vector3, Color, Quaternion) through a getter
// and a setter. The start value is read through the getter when the tween first plays (inside a
// sequence: when the sequence reaches it), so a tween appended after another starts where that
// one ended; the setter receives every new value. Made by Tweens::To and the shortcuts.
template <class T>
class Tweener : public TweenOf<Tweener<T>> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(detail::TweenKey key, Getter getter, Setter setter, T endValue, float duration);
    ~Tweener() override;

    // Plays from the end value (or, relative, from the current value plus it) to the current
    // value, and puts the target at the new start at once.
    std::shared_ptr<Tweener> From(bool isRelative = false);

    // Rounds every value to whole numbers.
    std::shared_ptr<Tweener> SetSnapping(bool snapping = true) requires(
        std::is_same_v<T, float> || std::is_same_v<T, engine::Vector2> ||
        std::is_same_v<T, engine::Vector3>) {
        snapping_ = snapping;
        return this->SharedSelf();
    }
    // Only this axis of the vector moves; the others keep the value they have at each step.
    std::shared_ptr<Tweener> SetAxis(AxisConstraint axis) requires(
        std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3>) {
        axis_ = axis;
        return this->SharedSelf();
    }

    // The values the tween runs between (the start once it started or after From).
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    using Mode = typename Tween::Mode;

    void Startup() override;
    void ApplyCycle(int cycle, double local, Mode mode) override;
    // The value at an eased fraction of the way (may be outside 0..1).
    virtual T ValueAt(float fraction) const;
    virtual void ApplyFrom(bool isRelative);

    // Through the setter, with snapping and the axis or alpha restriction applied.
    void Write(T value);
    T Read() const { return getter_(); }
    void SetStartValue(const T& value) { start_ = value; }
    void SetEndValue(const T& value) { end_ = value; }
    bool hasStart() const { return hasStart_; }
    void MarkStartKnown() { hasStart_ = true; }

private:
    friend class Tweens;

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    bool hasStart_ = false;
    bool snapping_ = false;
    bool alphaOnly_ = false;
    AxisConstraint axis_ = AxisConstraint::None;
};

extern template class Tweener<float>;
extern template class Tweener<engine::Vector2>;
extern template class Tweener<engine::Vector3>;
extern template class Tweener<engine::Color>;
extern template class Tweener<engine::Quaternion>;

}  // namespace tween
