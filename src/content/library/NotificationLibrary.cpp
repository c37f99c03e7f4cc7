/*
 * Finds notification records by linear search, either by name or by the id of one of their text
 * variants, and returns a pointer to the record itself.
 */
#include "content/library/NotificationLibrary.h"

#include <algorithm>

namespace kestrune {

// For 3 days this gives "offline.3d". For 31 it gives "offline.31d", which is not OFFLINE_LONG, so
// that constant has to be asked for directly.
std::string NotificationLibrary::OfflineIdentifier(std::int32_t days) {
    return "offline." + std::to_string(days) + "d";
}

NotificationLibItem* NotificationLibrary::GetItemByIdentifier(std::string_view identifier) {
    for (auto& item : EnumerateItems()) {
        if (item.name == identifier) return &item;
    }
    return nullptr;
}

NotificationLibItem* NotificationLibrary::GetItemByUniqTextId(std::int32_t id) {
    for (auto& item : EnumerateItems()) {
        // A record with no text variants cannot match, because any_of is false on an empty range.
        const bool holds = std::any_of(item.text.begin(), item.text.end(),
                                       [&](const auto& variant) { return variant.uniqId == id; });
        if (holds) return &item;
    }
    return nullptr;
}

}  // namespace kestrune
