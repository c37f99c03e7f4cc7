#pragma once

#include "platform/di/Container.h"
#include "platform/di/detail/AsyncEntry.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace di {

// An entry point: StartAsync starts once the scope is built, after every Start, and is not
// awaited; a failure is logged (tasks' Forget). The token is cancelled when the scope is
// disposed, before its services are.
class IAsyncStartable : public detail::AsyncEntry {
public:
    virtual tasks::Task<> StartAsync(tasks::CancellationToken cancellation) = 0;

private:
    void RunAsyncStart(Container& scope) final {
        tasks::CancellationTokenSource source;
        scope.OnDispose([source] { source.Cancel(); });
        StartAsync(source.Token()).Forget();
    }
};

}  // namespace di
