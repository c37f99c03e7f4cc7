#include "methods/Methods.h"

#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Marks the bet tutorial finished; asking again changes nothing.
json::Value TutorialFinishBets(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules&) -> json::Value {
        player.record["tutorialBetComplete"] = true;
        return {{"tutorialBetComplete", true}};
    });
}

}  // namespace kestrune::devserver::methods
