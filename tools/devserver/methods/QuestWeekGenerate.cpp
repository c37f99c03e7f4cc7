#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// Starts a week of quests from the fixtures' plan when the player has none or the last one
// has ended; a running week stays as it is.
json::Value QuestWeekGenerate(MethodContext& context) {
    Player& player = context.RequirePlayer();
    WeekQuests week(player.record, context.clock.NowSeconds());
    if (!week.Exists() || week.IsOver()) {
        if (context.fixtures.weekQuest.value("days", json::Value::array()).empty())
            Refuse("no week of quests is planned");
        week.Start(context.fixtures.weekQuest);
        context.store.Save(player);
    }
    return WeekAnswer(context, player);
}

}  // namespace kestrune::devserver::methods
