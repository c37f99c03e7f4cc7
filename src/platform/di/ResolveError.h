#pragma once

#include <stdexcept>

namespace di {

// A resolution that cannot be made: nothing registered for a type (the message names it and the
// type that needed it), a circular dependency, a scene component that is not there.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace di
