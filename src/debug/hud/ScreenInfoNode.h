#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the screen size.
class ScreenInfoNode : public HUDNode {};

}  // namespace kestrune::debugging
