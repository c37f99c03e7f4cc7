#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the server host and library switch.
class LibraryNode : public HUDNode {};

}  // namespace kestrune::debugging
