/*
 * Ties the QuestWeekLibItem record type, with its point-based chest rewards, to the name
 * "questWeek" through BaseItemListLibrary.
 */
#pragma once

#include "content/library/QuestWeekLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The quest weeks.
class QuestWeekLibrary
    : public vornhald::library::BaseItemListLibrary<QuestWeekLibrary, QuestWeekLibItem> {
public:
    QuestWeekLibrary() : BaseItemListLibrary("questWeek", false) {}
};

}  // namespace kestrune
