#pragma once

#include "debug/hud/HUDNode.h"

namespace kestrune::debugging {

// The overlay node of the pending purchase confirmation.
class IAPConfirmPurchaseNode : public HUDNode {};

}  // namespace kestrune::debugging
