#pragma once

#include "core/types/ObjectNode.h"

#include <string>

namespace vornhald::types {

// A plain object of a disposable tree. Disposing it disposes its children first (each its own
// subtree), then runs PerformDispose once; a second Dispose does nothing. Children stay listed
// and the object stays listed with its parent.
class TObject : public ObjectNode {
public:
    std::string Name() const final { return {}; }
    void Dispose() final;

protected:
    // `parent` may be none.
    explicit TObject(IObject* parent);

    virtual void PerformDispose() = 0;
};

}  // namespace vornhald::types
