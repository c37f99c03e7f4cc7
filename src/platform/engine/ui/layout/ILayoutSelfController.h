#pragma once

#include "platform/engine/ui/layout/ILayoutController.h"

namespace engine {

// A layout controller that sizes its own object's rect; it runs before the groups on the same
// object.
class ILayoutSelfController : public virtual ILayoutController {};

}  // namespace engine
