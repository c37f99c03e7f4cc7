/*
 * Ties a child process to what its composite needs for weighted progress and timing stamps. The
 * template parameter is the interface that callers see, so the setters return it and can be
 * chained.
 */
#pragma once

#include "core/utils/PerfStamp.h"

#include <memory>
#include <string>

namespace vornhald::processes {

class Process;

// The record a composite keeps per child: the child, its weight and its debug tag.
template <class TInterface>
class CompositeItem : public TInterface {
public:
    explicit CompositeItem(std::shared_ptr<vornhald::processes::Process> process)
        : process_(std::move(process)) {}

    // This method's name hides the class Process in here, hence the full namespace on the type.
    std::shared_ptr<vornhald::processes::Process> Process() const override { return process_; }
    TInterface& SetWeight(float weight) override {
        Weight = weight;
        return *this;
    }
    TInterface& SetDebugTag(std::string debugTag) override {
        DebugTag = std::move(debugTag);
        return *this;
    }

    const std::shared_ptr<vornhald::processes::Process>& child() const { return process_; }

    // Relative to the siblings: beside an item of weight 1, a weight of 0.01 moves the total by
    // about 1%.
    float Weight = 1.0f;
    std::string DebugTag;
    utils::PerfStamp startStamp;

private:
    const std::shared_ptr<vornhald::processes::Process> process_;
};

}  // namespace vornhald::processes
