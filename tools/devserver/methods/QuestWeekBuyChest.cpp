#include "methods/Methods.h"

#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// A chest bought in the shop: the open quests of that kind advance by one.
json::Value QuestWeekBuyChest(MethodContext& context) {
    return AdvanceQuestsOfType(context, kQuestBuyChests);
}

}  // namespace kestrune::devserver::methods
