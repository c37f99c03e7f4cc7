#include "methods/Methods.h"

#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// A chest opened: the open quests of that kind advance by one.
json::Value QuestWeekOpenChest(MethodContext& context) {
    return AdvanceQuestsOfType(context, kQuestOpenChests);
}

}  // namespace kestrune::devserver::methods
