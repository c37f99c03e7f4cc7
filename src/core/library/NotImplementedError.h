#pragma once

#include <stdexcept>

namespace vornhald::library {

// A hook that a library must override before it is called: validation of a single-record
// library, for one.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

}  // namespace vornhald::library
