#pragma once

#include <string>

namespace vornhald::types {

// A node of a disposable parent-child tree: disposing a node disposes its subtree, children
// first.
class IObject {
public:
    virtual ~IObject() = default;

    // None for a root.
    virtual IObject* Parent() const = 0;
    virtual bool Disposed() const = 0;
    virtual std::string Name() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace vornhald::types
