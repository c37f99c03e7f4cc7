#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// Claims the week quest "questId" when it is done and not yet claimed, on a day already open.
json::Value QuestWeekQuestReward(MethodContext& context) {
    const auto questId = ParseInt(context.RequireArg("questId"), "questId");
    return ClaimQuests(context, {questId}, true);
}

}  // namespace kestrune::devserver::methods
