#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace kestrune::devserver::methods {

// The first-run mutation: the card takes the look "modId" chosen in the tutorial as its current
// one at once: one of the looks made ready for it, or a new look with the modifiers of a
// modification it was waiting for. Asking again for the look it has changes nothing.
json::Value TutorialSelectModification(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const std::string generationId = context.RequireArg("modId");
        const bool plain =
            !generationId.empty() && generationId.size() <= 64 &&
            std::all_of(generationId.begin(), generationId.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
            });
        if (!plain) Refuse("no plain look id");
        json::Value* card = Cards::Find(player, cardId);
        if (card == nullptr) Refuse("no card " + cardId);
        const int state = card->value("state", 0);
        if (state != Cards::StateValue(ECharState::Collection) &&
            state != Cards::StateValue(ECharState::Modification))
            Refuse("card is busy");
        const json::Value current = card->value("currentGeneration", json::Value::object());
        if (current.value("id", std::string()) != generationId) {
            // A look made ready for the card (its first-choice looks) is taken as it is; any other
            // known look belongs elsewhere.
            bool ready = false;
            for (const auto& id : card->value("readyLooks", json::Value::array()))
                ready = ready || (id.is_string() && id.get<std::string>() == generationId);
            std::optional<json::Value> known = Cards::FindGeneration(rules, player, generationId);
            if (known && !ready) Refuse("look id taken");
            json::Value generation;
            if (known) {
                generation = std::move(*known);
            } else {
                json::Value modifiers = json::Value::array();
                if (state == Cards::StateValue(ECharState::Modification))
                    modifiers = card->value("pendingGeneration", json::Value::object())
                                    .value("modifiers", json::Value::array());
                generation = Cards::NewGeneration(*card, {}, 0);
                generation["id"] = generationId;
                generation["modifiers"] = modifiers;
                (*card)["generations"].push_back(generationId);
            }
            Cards::KeepGeneration(rules, player, current);
            Cards::KeepGeneration(rules, player, generation);
            (*card)["currentGeneration"] = generation;
            card->erase("pendingGeneration");
            card->erase("readyLooks");
            (*card)["state"] = Cards::StateValue(ECharState::Collection);
            (*card)["stateCompleteStamp"] = 0;
        }
        const json::Value changed = *card;
        return rules.Answer(player, {{"char", changed}});
    });
}

}  // namespace kestrune::devserver::methods
