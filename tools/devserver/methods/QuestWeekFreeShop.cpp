#include "methods/Methods.h"

#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// A free gift taken in the shop: the open quests of that kind advance by one.
json::Value QuestWeekFreeShop(MethodContext& context) {
    return AdvanceQuestsOfType(context, kQuestFreeGifts);
}

}  // namespace kestrune::devserver::methods
