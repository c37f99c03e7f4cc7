#pragma once

#include "core/processes/CompositeItem.h"
#include "core/processes/CompositeProcess.h"
#include "core/processes/IProcessItem.h"

#include <limits>
#include <string>

namespace vornhald::processes {

// Runs its items side by side, started in insertion order, at most the active-item limit at a
// time (no limit by default).
class ParallelProcess : public CompositeProcess<IProcessItem, CompositeItem<IProcessItem>> {
public:
    using IItem = IProcessItem;

    ParallelProcess(bool perfDebugEnabled, std::string debugTag);

    // Applies at the next attempt to start an item. 0 or less fails with
    // "invalid maxActiveItemCount!" and keeps the limit.
    void SetMaxActiveItemCount(int maxActiveItemCount);

protected:
    void PerformExecute() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;

private:
    using Item = CompositeItem<IProcessItem>;

    void TryExecuteNextItemsAndCheckComplete();
    void OnAsyncItemComplete(Item& item) override;

    int _maxActiveItemCount = std::numeric_limits<int>::max();
    size_t _nextItemToExecIndex = 0;
    // Started children that have not been counted out yet.
    int _activeItemCount = 0;
};

}  // namespace vornhald::processes
