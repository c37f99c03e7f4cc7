/*
 * Finds store records by store identifier or by bank type, and checks that a record has an
 * identifier. The type queries hand the whole record list to TypedItemQuery, while the identifier
 * lookup scans it on each call.
 */
#include "content/library/BankLibrary.h"

#include <fmt/format.h>

#include "content/library/TypedItemQuery.h"
#include "core/logging/Debug.h"

namespace kestrune {

BankLibItem* BankLibrary::GetItemByStoreId(std::string_view storeId) {
    for (auto& item : EnumerateItems()) {
        if (item.identificator == storeId) return &item;
    }
    return nullptr;
}

std::vector<BankLibItem*> BankLibrary::GetItemsByType(std::int32_t type) {
    return TypedItemQuery::OfType(EnumerateItems(), type);
}

std::vector<BankLibItem*> BankLibrary::GetItemsByTypeWithTargeting(
    std::int32_t type, ITargetingService& targetingService) {
    return TypedItemQuery::OfTypeWithTargeting(EnumerateItems(), type, targetingService);
}

bool BankLibrary::TestItemIsValid(BankLibItem& item) {
    if (!item.identificator.empty()) return true;
    // The Russian message gives the bank id and says that its identifier is not filled in.
    vornhald::debugging::Debug::LogError(
        fmt::format("Банк id: {0}. Идентификатор не заполнен!", item.id));
    return false;
}

}  // namespace kestrune
