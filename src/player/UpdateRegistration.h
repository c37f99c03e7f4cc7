#pragma once

#include "core/juggler/IUpdateHandler.h"
#include "core/juggler/Juggler.h"

namespace kestrune {

// A controller's place among the frame-loop hub's update handlers: added once, removed by
// Remove or at the latest when the registration (a member of the handler) goes.
class UpdateRegistration {
public:
    UpdateRegistration() = default;
    ~UpdateRegistration() { Remove(); }
    UpdateRegistration(const UpdateRegistration&) = delete;
    UpdateRegistration& operator=(const UpdateRegistration&) = delete;

    void Add(vornhald::IUpdateHandler* handler) {
        if (_handler != nullptr) return;
        _handler = handler;
        vornhald::Juggler::AddUpdateHandler(handler);
    }
    void Remove() {
        if (_handler == nullptr) return;
        vornhald::Juggler::RemoveUpdateHandler(_handler);
        _handler = nullptr;
    }

private:
    vornhald::IUpdateHandler* _handler = nullptr;
};

}  // namespace kestrune
