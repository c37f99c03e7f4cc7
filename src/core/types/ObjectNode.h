#pragma once

#include "core/types/IObject.h"

#include <unordered_set>
#include <vector>

namespace vornhald::types {

// The parent and children links that TObject and TMonoObject share.
//
// Setting a parent of either kind lists this node among its children (once); setting none
// takes it off the current parent's list. Moving to a new parent leaves it listed with the old
// one as well, so it is disposed with whichever goes first. Parents of other IObject kinds are
// stored but learn nothing.
//
// Links do not own: whoever made a node keeps it alive. A node that is destroyed takes itself
// off every list it stands in and clears the parent of its children, so no link dangles.
class ObjectNode : public IObject {
public:
    ~ObjectNode() override;
    ObjectNode(const ObjectNode&) = delete;
    ObjectNode& operator=(const ObjectNode&) = delete;

    IObject* Parent() const final { return _parent; }
    void SetParent(IObject* value);
    bool Disposed() const final { return _disposed; }

protected:
    ObjectNode() = default;

    // The children as listed now, for disposing them: a child's disposal may change the list.
    std::vector<ObjectNode*> Children() const;
    bool IsChild(ObjectNode* child) const { return _children.contains(child); }
    void MarkDisposed() { _disposed = true; }

private:
    void AddChild(ObjectNode* child);
    void RemoveChild(ObjectNode* child);

    std::unordered_set<ObjectNode*> _children;
    IObject* _parent = nullptr;
    bool _disposed = false;
    // The nodes whose children list holds this one.
    std::unordered_set<ObjectNode*> _listedBy;
};

}  // namespace vornhald::types
