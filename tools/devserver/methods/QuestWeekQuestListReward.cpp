#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// Claims every quest of "ids" that is ready to claim; the others are left out, as after a
// week's end the client claims what it believes is ready.
json::Value QuestWeekQuestListReward(MethodContext& context) {
    const auto ids = ParseIntList(context.RequireArg("ids"), "ids");
    return ClaimQuests(context, ids, false);
}

}  // namespace kestrune::devserver::methods
