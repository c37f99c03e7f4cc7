#pragma once

#include "platform/tween/TweenTestSupport.h"

namespace vornhald::debugging::tweens {

// An engine per test; what reaches the tween error handler is kept in reported().
using LabelledTweenTest = tweentest::TweenTest;

}  // namespace vornhald::debugging::tweens
