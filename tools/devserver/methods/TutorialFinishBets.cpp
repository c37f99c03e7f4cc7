#include "methods/Methods.h"

#include "GameRules.h"

namespace kestrune::devserver::methods {

// Marks the bet tutorial finished; asking again changes nothing.
json::Value TutorialFinishBets(MethodContext& context) {
    Player& player = context.RequirePlayer();
    GameRules rules(context);
    rules.Advance(player);
    player.record["tutorialBetComplete"] = true;
    context.store.Save(player);
    return {{"tutorialBetComplete", true}};
}

}  // namespace kestrune::devserver::methods
