#pragma once

namespace purchasing {

class IPurchasingBinder;

// Plugs a store into the service.
class IPurchasingModule {
public:
    virtual ~IPurchasingModule() = default;

    virtual void Configure(IPurchasingBinder& binder) = 0;
};

}  // namespace purchasing
