#pragma once

#include "core/types/Event.h"

#include <functional>
#include <string>

namespace vornhald::processes_old {

// The older, simpler task model that the server client's request sender is built on: runs at
// most once, reports a rising progress, completes once and forgets its handlers, or is aborted.
class IProcessOld {
public:
    virtual ~IProcessOld() = default;

    virtual Event<float>& OnProgress() = 0;
    virtual int Id() const = 0;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual std::string Info() const = 0;
    virtual const std::string& DebugName() const = 0;
    virtual void SetDebugName(std::string name) = 0;
    virtual void Execute() = 0;
    virtual void Abort() = 0;
    virtual void Handle(std::function<void()> onDone) = 0;
};

}  // namespace vornhald::processes_old
