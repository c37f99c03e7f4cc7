#pragma once

#include "platform/engine/core/Script.h"

#include <string>

namespace kestrune::ui {

// Base of every cell of the characters grid. A cell binds its buttons while its view is active
// and unbinds them while it is not.
class CollectionItem : public engine::Script {
public:
    // The card id for card and burning cells, the empty string for the others.
    virtual std::string Id() const = 0;
    // Releases the cell and destroys its view object.
    virtual void Clear() = 0;
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}

protected:
    void OnEnable() override { AttachListeners(); }
    void OnDisable() override { DetachListeners(); }
};

}  // namespace kestrune::ui
