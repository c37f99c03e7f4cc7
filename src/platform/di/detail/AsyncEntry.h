#pragma once

namespace di {

class Container;

namespace detail {

// How the container starts an IAsyncStartable without depending on the tasks library itself:
// IAsyncStartable implements this inline, so the tasks code lands where the service is defined.
class AsyncEntry {
public:
    virtual ~AsyncEntry() = default;
    virtual void RunAsyncStart(Container& scope) = 0;
};

}  // namespace detail
}  // namespace di
