#pragma once

#include "core/processes/CompositeItem.h"
#include "core/processes/CompositeProcess.h"
#include "core/processes/IConditionalItem.h"

#include <memory>
#include <string>
#include <vector>

namespace vornhald::processes {

// The record ConditionalProcess keeps per child.
class ConditionalProcessItem : public CompositeItem<IConditionalItem> {
public:
    using CompositeItem::CompositeItem;

    void AddRequirements(const std::vector<std::shared_ptr<IConditionalItem>>& items) override;
    void RemoveRequirementForDebug(const ConditionalProcessItem& item);
    void AddRequirement(const std::shared_ptr<ConditionalProcessItem>& item);
    bool Requires(const ConditionalProcessItem& item) const;

    // No duplicates.
    std::vector<std::shared_ptr<ConditionalProcessItem>> RequiredFinishedItems;
};

// Starts each item as soon as the items it requires have completed; completes when every item
// has. An item whose requirements never all complete keeps it waiting until it is killed.
class ConditionalProcess : public CompositeProcess<IConditionalItem, ConditionalProcessItem> {
public:
    using IItem = IConditionalItem;

    ConditionalProcess(bool perfDebugEnabled, std::string debugTag);

    // Takes an item out while keeping the order that depended on it: whoever required it now
    // requires what it required. Its process is killed; a dependent made ready by this starts
    // at the next reported completion.
    void DisableItemForDebug(const std::shared_ptr<IItem>& targetItem);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;

private:
    using Item = ConditionalProcessItem;

    void TryExecuteAnyItems();
    void OnAsyncItemComplete(Item& item) override;
    bool IsReady(const Item& item) const;
};

}  // namespace vornhald::processes
