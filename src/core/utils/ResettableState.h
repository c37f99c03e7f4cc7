#pragma once

#include <memory>
#include <utility>

namespace vornhald {

// Class-wide state that can be forgotten as a whole. Get() gives the one live instance; Reset()
// puts a fresh one in place before the old one goes, so that destructors of the old state that
// reach the class again see a whole state (the fresh one), never a half-destroyed one.
// T needs a default constructor only: it may hold mutexes, events and other members that can
// be neither copied nor moved.
template <class T>
class ResettableState {
public:
    T& Get() { return *state_; }
    void Reset() { std::unique_ptr<T> old = std::exchange(state_, std::make_unique<T>()); }

private:
    std::unique_ptr<T> state_ = std::make_unique<T>();
};

}  // namespace vornhald
