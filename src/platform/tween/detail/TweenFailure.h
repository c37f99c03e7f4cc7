#pragma once

#include <exception>
#include <string>

namespace tween::detail {

// An error raised while a tween moved, on its way up to the root's guard: it carries the label
// of the innermost tween that has one, so that the report names the animation that failed.
struct TweenFailure {
    std::string label;
    std::exception_ptr error;
};

}  // namespace tween::detail
