#pragma once

#include <memory>
#include <string>

namespace vornhald::processes {

class Process;

// An item of a serial or parallel composite, as its caller tunes it after adding it.
class IProcessItem {
public:
    virtual ~IProcessItem() = default;

    virtual std::shared_ptr<vornhald::processes::Process> Process() const = 0;
    // The item's share of the composite's progress, relative to the other items (1 at first).
    virtual IProcessItem& SetWeight(float weight) = 0;
    virtual IProcessItem& SetDebugTag(std::string debugTag) = 0;
};

}  // namespace vornhald::processes
