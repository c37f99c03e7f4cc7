/*
 * Moves one value from start_ to end_: Startup fixes both ends once, then each ApplyCycle eases
 * its position, ValueAt interpolates and Write passes the result to the setter. From settles the
 * ends earlier and sets hasStart_, which makes Startup leave them alone.
 */
#include "platform/tween/Tweener.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/detail/ValueMath.h"

#include <stdexcept>
#include <utility>

namespace tween {

template <class T>
Tweener<T>::Tweener(detail::TweenKey, Getter getter, Setter setter, T endValue, float duration)
    : TweenOf<Tweener<T>>(duration, kDefaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue) {
    if (!getter_ || !setter_)
        throw std::invalid_argument("Tween: the getter and setter must be set");
}

template <class T>
Tweener<T>::~Tweener() = default;

template <class T>
std::shared_ptr<Tweener<T>> Tweener<T>::From(bool isRelative) {
    // On a killed or already started tween the call changes nothing and just returns it.
    if (this->IsActive() && !this->startupDone()) {
        // The getter and setter run here outside Update, so Guard has to catch what they throw.
        Tweens::Guard(*this, [this, isRelative] { ApplyFrom(isRelative); });
    }
    return this->SharedSelf();
}

template <class T>
void Tweener<T>::ApplyFrom(bool isRelative) {
    const T current = getter_();
    // With a current value of 2 and an end of 5, the tween runs from 5 to 2, or from 7 to 2 when
    // relative.
    start_ = isRelative ? detail::Add(current, end_) : end_;
    end_ = current;
    hasStart_ = true;
    this->SetRelative(false);
    Write(start_);
}

template <class T>
void Tweener<T>::Startup() {
    if (!hasStart_) {
        start_ = getter_();
        hasStart_ = true;
        if (this->isRelative()) end_ = detail::Add(start_, end_);
    }
}

template <class T>
void Tweener<T>::ApplyCycle(int cycle, double local, Mode) {
    Write(ValueAt(this->EasedFraction(this->EffectiveLocal(cycle, local))));
}

template <class T>
T Tweener<T>::ValueAt(float fraction) const {
    return detail::LerpUnclamped(start_, end_, fraction);
}

template <class T>
void Tweener<T>::Write(T value) {
    if (snapping_) value = detail::Snap(value);
    // The getter is read again at each write, so changes others make to the unrestricted
    // components survive.
    if (axis_ != AxisConstraint::None || alphaOnly_) {
        value = detail::Merge(getter_(), value, axis_, alphaOnly_);
    }
    setter_(value);
}

// Each type here pairs with an extern template line in the header; a new T needs both.
template class Tweener<float>;
template class Tweener<engine::Vector2>;
template class Tweener<engine::Vector3>;
template class Tweener<engine::Color>;
template class Tweener<engine::Quaternion>;

}  // namespace tween
