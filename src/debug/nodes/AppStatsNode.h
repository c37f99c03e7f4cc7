#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the app statistics.
class AppStatsNode : public HUDNode {};

}  // namespace kestrune::debugging
