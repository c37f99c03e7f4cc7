/*
 * Ties the QuestLibItem record type to the name "quest"; the record list itself is handled by
 * BaseItemListLibrary.
 */
#pragma once

#include "content/library/QuestLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The daily quests.
class QuestLibrary : public vornhald::library::BaseItemListLibrary<QuestLibrary, QuestLibItem> {
public:
    QuestLibrary() : BaseItemListLibrary("quest", false) {}
};

}  // namespace kestrune
