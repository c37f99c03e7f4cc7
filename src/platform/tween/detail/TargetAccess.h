#pragma once

#include "platform/engine/core/Ref.h"

#include <stdexcept>
#include <string>

namespace tween::detail {

// What the shortcuts capture of their target: a weak handle, checked on every read and write.

template <class T>
engine::Ref<T> RequireTarget(T* target, const char* shortcut) {
    if (target == nullptr) throw std::invalid_argument(std::string(shortcut) + ": no target");
    return engine::Ref<T>(target);
}

template <class T>
T& LiveTarget(const engine::Ref<T>& target, const char* shortcut) {
    T* object = target.get();
    if (object == nullptr) {
        throw std::runtime_error(std::string(shortcut) + ": the tween's target was destroyed");
    }
    return *object;
}

}  // namespace tween::detail
