#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the remote log relay.
class RemoteDebugNode : public HUDNode {};

}  // namespace kestrune::debugging
