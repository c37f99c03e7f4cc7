#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Destroys a card that is idle in the collection or burning: the deleted-card event carries
// the reward (the rarity's base drop and its level drop times the card's level), and a freed
// slot takes the first burning card into the collection.
json::Value CharDestroy(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const char* list = "cards";
        json::Value* card = Cards::Find(player, cardId);
        if (card == nullptr) {
            card = Cards::FindBurning(player, cardId);
            list = "tempCards";
        }
        if (card == nullptr) Refuse("no card " + cardId);
        const int state = card->value("state", 0);
        if (state != Cards::StateValue(ECharState::Collection) &&
            state != Cards::StateValue(ECharState::Temp))
            Refuse("card is busy");

        const json::Value destroyed = *card;
        json::Value& cards = player.record[list];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].value("id", std::string()) == cardId) {
                cards.erase(i);
                break;
            }
        }
        const GameContent& content = rules.Content();
        const json::Value* rarity =
            content.Item("charRarity", content.CharacterRarity(destroyed.value("libId", 0)));
        json::Value drops = json::Value::array();
        if (rarity != nullptr) {
            const std::int64_t level = destroyed.value("level", std::int64_t{1});
            for (const auto& drop : rarity->value("baseDrop", json::Value::array()))
                drops.push_back(drop);
            for (const auto& drop : rarity->value("levelDrop", json::Value::array()))
                drops.push_back(GameRules::Times(drop, level));
        }
        rules.RaiseEvent(player, EEventType::CardDeleted,
                         {{"cards", json::Value::array({destroyed})}, {"targetId", cardId}}, drops);
        Cards::FillFreeSlots(rules, player);
        return {{"events", rules.NewEvents(player)}};
    });
}

}  // namespace kestrune::devserver::methods
