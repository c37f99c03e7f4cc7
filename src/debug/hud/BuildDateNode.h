#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the build time.
class BuildDateNode : public HUDNode {};

}  // namespace kestrune::debugging
