#pragma once

namespace engine {

// A component that sets rect sizes and positions during a layout rebuild: horizontal first,
// parents before their children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
