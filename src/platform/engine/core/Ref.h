#pragma once

#include "platform/engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// A weak handle to an engine object that reads as null once the object is destroyed, even
// while its memory is still held elsewhere: the "object missing or destroyed" test.
//
// Dereferencing a null Ref throws std::runtime_error rather than crashing; inside engine
// callbacks that is logged as an engine exception. Two Refs compare equal when they read the
// same object now, so all Refs to destroyed objects equal each other and nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, as with pointers
    Ref(T* object)          // NOLINT: implicit, as with pointers
        : object_(object) {
        if (object != nullptr) weak_ = static_cast<const Object*>(object)->WeakSelf();
    }
    Ref(const std::shared_ptr<T>& object) : Ref(object.get()) {}  // NOLINT: implicit
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : object_(other.object_), weak_(other.weak_) {}  // NOLINT: implicit

    T* get() const { return IsLive() ? object_ : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return IsLive(); }

    // An owning pointer to the object while it is alive, else null.
    std::shared_ptr<T> lock() const {
        if (!IsLive()) return nullptr;
        return std::shared_ptr<T>(weak_.lock(), object_);
    }
    void reset() {
        object_ = nullptr;
        weak_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;

    bool IsLive() const { return object_ != nullptr && !weak_.expired() && object_->IsAlive(); }
    T& Deref() const {
        if (!IsLive()) throw std::runtime_error("Ref: the object is destroyed or was never set");
        return *object_;
    }

    T* object_ = nullptr;
    std::weak_ptr<Object> weak_;
};

}  // namespace engine
