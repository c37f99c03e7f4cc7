#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "core/library/BaseLibrary.h"

namespace vornhald::library {

// A library class with its one process-wide object, reached through Instance(). Creating a
// second object of the same class fails with "already instantiated!"; destroying the object
// clears Instance(), so that it never points at a destroyed library.
//
// The base registers itself, not the derived object: while this constructor runs the derived
// object does not exist yet, so the cast to TSelf waits until Instance() is read.
template <class TSelf>
class BaseLibraryOf : public BaseLibrary {
public:
    // The library object, null before it is created.
    static TSelf* Instance() { return static_cast<TSelf*>(instance_); }
    static void SetInstance(TSelf* instance) { instance_ = instance; }

protected:
    explicit BaseLibraryOf(std::string name) : BaseLibrary(std::move(name)) {
        if (instance_ != nullptr) throw std::runtime_error("already instantiated!");
        instance_ = this;
    }

    ~BaseLibraryOf() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline BaseLibraryOf* instance_ = nullptr;
};

}  // namespace vornhald::library
