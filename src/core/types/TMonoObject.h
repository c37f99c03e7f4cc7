#pragma once

#include "core/types/ObjectNode.h"
#include "platform/engine/core/Script.h"

#include <string>

namespace vornhald::types {

// A component of a disposable tree, named after its scene object. Disposing it disposes its
// children, then destroys its scene object; the engine carries that out at the end of the frame
// and PerformDispose runs then, once. A scene object destroyed any other way runs PerformDispose
// too, but leaves the children alone. Dispose has no guard: a second call before the
// destruction disposes the children again and asks for the destruction again.
//
// The engine's hooks are taken: PerformCreate comes with Awake, PerformPostCreate before the
// first update (Start).
class TMonoObject : public engine::Script, public ObjectNode {
public:
    std::string Name() const final { return name(); }
    void Dispose() final;

protected:
    TMonoObject() = default;

    virtual void PerformPostCreate() {}
    virtual void PerformCreate() = 0;
    virtual void PerformDispose() = 0;

    void Awake() final;
    void Start() final;
    void OnDestroy() final;
};

}  // namespace vornhald::types
