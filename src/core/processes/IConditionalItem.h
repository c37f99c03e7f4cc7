#pragma once

#include "core/processes/IProcessItem.h"

#include <memory>
#include <string>
#include <vector>

namespace vornhald::processes {

// An item of a ConditionalProcess: it starts once every item it requires has completed.
class IConditionalItem : public IProcessItem {
public:
    IConditionalItem& SetWeight(float weight) override = 0;
    IConditionalItem& SetDebugTag(std::string debugTag) override = 0;
    // Items of the same composite that must be complete before this one starts.
    virtual void AddRequirements(const std::vector<std::shared_ptr<IConditionalItem>>& items) = 0;
};

}  // namespace vornhald::processes
