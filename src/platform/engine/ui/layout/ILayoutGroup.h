#pragma once

#include "platform/engine/ui/layout/ILayoutController.h"

namespace engine {

// A layout controller that places its object's children.
class ILayoutGroup : public virtual ILayoutController {};

}  // namespace engine
