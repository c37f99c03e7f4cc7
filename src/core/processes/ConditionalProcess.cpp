/*
 * Runs child processes in the order their requirements allow. Executing the process scans the item
 * list and starts what is ready; each completion reported later scans it again, until a scan finds
 * every item complete. Requirements are pointers between items of the list, so disabling an item
 * has to rewire those that depend on it, and cleanup has to cut them.
 */
#include "core/processes/ConditionalProcess.h"

#include <algorithm>

namespace vornhald::processes {

void ConditionalProcessItem::AddRequirements(
    const std::vector<std::shared_ptr<IConditionalItem>>& items) {
    for (const auto& item : items) {
        // An item of another type casts to null, which AddRequirement ignores.
        AddRequirement(std::dynamic_pointer_cast<ConditionalProcessItem>(item));
    }
}

void ConditionalProcessItem::AddRequirement(const std::shared_ptr<ConditionalProcessItem>& item) {
    if (!item || Requires(*item)) return;
    RequiredFinishedItems.push_back(item);
}

void ConditionalProcessItem::RemoveRequirementForDebug(const ConditionalProcessItem& item) {
    std::erase_if(RequiredFinishedItems,
                  [&](const auto& required) { return required.get() == &item; });
}

bool ConditionalProcessItem::Requires(const ConditionalProcessItem& item) const {
    return std::any_of(RequiredFinishedItems.begin(), RequiredFinishedItems.end(),
                       [&](const auto& required) { return required.get() == &item; });
}

ConditionalProcess::ConditionalProcess(bool perfDebugEnabled, std::string debugTag)
    : CompositeProcess(perfDebugEnabled, std::move(debugTag), "C-Proc (", "FF4444") {}

void ConditionalProcess::PerformExecute() {
    StampStart();
    TryExecuteAnyItems();
}

bool ConditionalProcess::IsReady(const Item& item) const {
    // Scans visit the whole list again and again; this test keeps an item from being started
    // twice.
    if (item.child()->CurrentState() != State::Standby) return false;
    for (const auto& required : item.RequiredFinishedItems) {
        // Only completion counts: a requirement that was aborted keeps its dependents waiting.
        if (!IsComplete(*required)) return false;
    }
    return true;
}

void ConditionalProcess::TryExecuteAnyItems() {
    bool syncCompletionSeen = false;
    bool allComplete = true;
    // An item that completed synchronously may have made an earlier item of the list ready.
    do {
        // If A requires B, the list is A, B and both are synchronous, the first pass completes
        // only B and the second completes A.
        syncCompletionSeen = false;
        allComplete = true;
        for (size_t i = 0; i < _items.size(); ++i) {
            // The copied pointer keeps the item alive if the child's code changes the list while
            // it runs.
            const auto item = _items[i];
            if (IsReady(*item)) {
                StartItem(item);
                if (IsComplete(*item)) {
                    StampSyncComplete(*item);
                    syncCompletionSeen = true;
                }
            }
            if (!IsComplete(*item)) allComplete = false;
        }
    } while (syncCompletionSeen && !allComplete);

    // An empty list leaves allComplete true, so a process without items completes as soon as it
    // executes.
    if (!allComplete) return;
    StampComplete();
    SetComplete();
}

void ConditionalProcess::OnAsyncItemComplete(Item& item) {
    StampAsyncComplete(item);
    TryExecuteAnyItems();
}

void ConditionalProcess::DisableItemForDebug(const std::shared_ptr<IItem>& targetItem) {
    const auto target = std::dynamic_pointer_cast<Item>(targetItem);
    if (!target) return;
    // Removed first, so the loop below never adds to the target's own requirements while walking
    // them.
    std::erase(_items, target);
    for (const auto& item : _items) {
        if (!item->Requires(*target)) continue;
        item->RemoveRequirementForDebug(*target);
        // If C requires B and B requires A, disabling B leaves C requiring A; one that C already
        // had is not added twice.
        for (const auto& required : target->RequiredFinishedItems) item->AddRequirement(required);
    }
    target->child()->KillIfIncomplete();
}

void ConditionalProcess::PerformCleanup() {
    // Requirements may form cycles; break them so that released items are freed.
    for (const auto& item : _items) item->RequiredFinishedItems.clear();
    // Comes last because it empties the list that the loop above walks.
    CompositeProcess::PerformCleanup();
}

std::vector<std::string> ConditionalProcess::EnumerateDebugInfoExtraTextLines() const {
    return RunningChildrenLines(false);
}

}  // namespace vornhald::processes
