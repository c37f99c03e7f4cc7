#pragma once

#include <memory>
#include <string>

namespace purchasing {

class IStore;

// Where a module registers its store.
class IPurchasingBinder {
public:
    virtual ~IPurchasingBinder() = default;

    virtual void RegisterStore(const std::string& name, std::shared_ptr<IStore> store) = 0;
};

}  // namespace purchasing
