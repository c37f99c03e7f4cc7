#include "core/processes/SerialProcess.h"

namespace vornhald::processes {

SerialProcess::SerialProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "S-Proc (", "FF8822") {}

void SerialProcess::PerformExecute() {
    StampStart();
    ExecuteNextItems();
}

void SerialProcess::ExecuteNextItems() {
    // The count is read before each item, so that items appended meanwhile run too.
    while (_nextItemToExecIndex < _items.size()) {
        const auto item = _items[_nextItemToExecIndex++];
        StartItem(item);
        if (!IsComplete(*item)) return;
        StampSyncComplete(*item);
    }
    StampComplete();
    SetComplete();
}

void SerialProcess::OnAsyncItemComplete(Item& item) {
    StampAsyncComplete(item);
    ExecuteNextItems();
}

std::vector<std::string> SerialProcess::EnumerateDebugInfoExtraTextLines() const {
    return RunningChildrenLines(true);
}

}  // namespace vornhald::processes
