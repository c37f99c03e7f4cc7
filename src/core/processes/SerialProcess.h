#pragma once

#include "core/processes/CompositeItem.h"
#include "core/processes/CompositeProcess.h"
#include "core/processes/IProcessItem.h"

#include <string>

namespace vornhald::processes {

// Runs its items one after another, in insertion order; items appended while it runs are run
// in turn. An item that ends aborted stops it where it stands until its owner kills it.
class SerialProcess : public CompositeProcess<IProcessItem, CompositeItem<IProcessItem>> {
public:
    using IItem = IProcessItem;

    SerialProcess(bool perfDebugEnabled, std::string debugTag);

protected:
    void PerformExecute() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;

private:
    using Item = CompositeItem<IProcessItem>;

    void ExecuteNextItems();
    void OnAsyncItemComplete(Item& item) override;

    size_t _nextItemToExecIndex = 0;
};

}  // namespace vornhald::processes
