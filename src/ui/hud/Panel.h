#pragma once

#include "platform/engine/core/Script.h"

namespace kestrune::ui {

// Base of the HUD panels around the pages. Dispose is the panels' release hook: a panel
// releases its subscriptions in PerformDispose.
class Panel : public engine::Script {
public:
    void Dispose() { PerformDispose(); }

protected:
    virtual void PerformDispose() {}
};

}  // namespace kestrune::ui
