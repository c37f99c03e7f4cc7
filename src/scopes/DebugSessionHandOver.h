#pragma once

#include "platform/di/IDisposable.h"
#include "platform/di/IStartable.h"

#include <memory>

namespace di {
class Container;
}

namespace kestrune {

// Hands the session's services to the debug overlay's cheat widgets when the session scope
// starts, and takes them back when it ends.
class DebugSessionHandOver final : public di::IStartable, public di::IDisposable {
public:
    explicit DebugSessionHandOver(std::weak_ptr<di::Container> session);

    void Start() override;
    void Dispose() override;

private:
    std::weak_ptr<di::Container> _session;
};

}  // namespace kestrune
