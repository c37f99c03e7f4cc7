#pragma once

#include "core/types/Event.h"

namespace vornhald::processes_old {
class IProcessOld;
}

namespace vornhald::server {

// A request process as the queue and the processor see it. Every request process is also an
// old-framework process (Execute, Abort, Handle, Info), reached through AsProcess.
//
// Hold the process (its std::shared_ptr) while aborting it: the queue and the processor let go
// of theirs while the abort runs.
class IRequestProcess {
public:
    virtual ~IRequestProcess() = default;

    // Raised with the process when it is aborted.
    virtual Event<IRequestProcess*>& OnAborted() = 0;
    virtual processes_old::IProcessOld& AsProcess() = 0;
    virtual const processes_old::IProcessOld& AsProcess() const = 0;
};

}  // namespace vornhald::server
