#include "core/processes/ParallelProcess.h"

#include <stdexcept>

namespace vornhald::processes {

ParallelProcess::ParallelProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "P-Proc (", "FF2288") {}

void ParallelProcess::SetMaxActiveItemCount(int maxActiveItemCount) {
    if (maxActiveItemCount <= 0) throw std::runtime_error("invalid maxActiveItemCount!");
    _maxActiveItemCount = maxActiveItemCount;
}

void ParallelProcess::PerformExecute() {
    StampStart();
    TryExecuteNextItemsAndCheckComplete();
}

void ParallelProcess::TryExecuteNextItemsAndCheckComplete() {
    while (_nextItemToExecIndex < _items.size()) {
        if (_activeItemCount >= _maxActiveItemCount) return;
        const auto item = _items[_nextItemToExecIndex++];
        ++_activeItemCount;
        StartItem(item);
        const State state = item->child()->CurrentState();
        if (state == State::Complete) {
            StampSyncComplete(*item);
            --_activeItemCount;
            continue;
        }
        // An item aborted inside its Execute stops this pass; the next report of a running
        // item resumes it.
        if (state == State::Aborted) {
            --_activeItemCount;
            return;
        }
    }
    if (_activeItemCount != 0) return;
    StampComplete();
    SetComplete();
}

void ParallelProcess::OnAsyncItemComplete(Item& item) {
    StampAsyncComplete(item);
    --_activeItemCount;
    TryExecuteNextItemsAndCheckComplete();
}

std::vector<std::string> ParallelProcess::EnumerateDebugInfoExtraTextLines() const {
    return RunningChildrenLines(false);
}

}  // namespace vornhald::processes
