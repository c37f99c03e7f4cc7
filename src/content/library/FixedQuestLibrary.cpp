/*
 * Finds a fixed quest by scanning the records in order, without an index.
 */
#include "content/library/FixedQuestLibrary.h"

namespace kestrune {

FixedQuestLibItem* FixedQuestLibrary::GetItemByType(std::int32_t type) {
    for (auto& quest : EnumerateItems()) {
        if (quest.type == type) return &quest;
    }
    return nullptr;
}

}  // namespace kestrune
