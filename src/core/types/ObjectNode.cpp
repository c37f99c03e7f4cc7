/*
 * Keeps the tree's links in matching pairs: an entry in one node's _children has a counterpart in
 * the child's _listedBy, so a dying node can find each list that names it.
 */
#include "core/types/ObjectNode.h"

namespace vornhald::types {

ObjectNode::~ObjectNode() {
    for (ObjectNode* parent : _listedBy) parent->_children.erase(this);
    for (ObjectNode* child : _children) {
        child->_listedBy.erase(this);
        // A child since moved to another parent can still be listed here, and its newer parent
        // link must survive.
        if (child->_parent == this) child->_parent = nullptr;
    }
}

void ObjectNode::SetParent(IObject* value) {
    if (auto* node = dynamic_cast<ObjectNode*>(value)) {
        node->AddChild(this);
    } else if (value == nullptr) {
        if (auto* current = dynamic_cast<ObjectNode*>(_parent)) current->RemoveChild(this);
    }
    _parent = value;
}

std::vector<ObjectNode*> ObjectNode::Children() const {
    return {_children.begin(), _children.end()};
}

void ObjectNode::AddChild(ObjectNode* child) {
    if (_children.contains(child)) return;
    _children.insert(child);
    child->_listedBy.insert(this);
}

void ObjectNode::RemoveChild(ObjectNode* child) {
    if (!_children.contains(child)) return;
    _children.erase(child);
    child->_listedBy.erase(this);
}

}  // namespace vornhald::types
