#include "methods/Methods.h"

#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// A share: the open quests of that kind advance by one.
json::Value QuestWeekShare(MethodContext& context) {
    return AdvanceQuestsOfType(context, kQuestShare);
}

}  // namespace kestrune::devserver::methods
