#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

#include <map>

namespace kestrune::devserver::methods {
namespace {

// The price of a modification with `count` modifiers: the currency2 of the rarity's first
// `count` steps, a step past the table costing as much as its last.
GameContent::Price ModificationPrice(const GameContent& content, const json::Value& card,
                                     std::size_t count) {
    GameContent::Price price;
    const json::Value* rarity =
        content.Item("charRarity", content.CharacterRarity(card.value("libId", 0)));
    if (rarity == nullptr) return price;
    const json::Value steps = rarity->value("modificationPrice", json::Value::array());
    if (!steps.is_array() || steps.empty()) return price;
    for (std::size_t step = 0; step < count; ++step) {
        const auto& row = steps[std::min(step, steps.size() - 1)];
        price.currency2 += GameContent::PriceOf(row.value("price", json::Value::array())).currency2;
    }
    return price;
}

}  // namespace

// Starts a modification of a collection card with the modifiers of "modifiers" (each one the
// player owns, no more than the card's open slots): the price is paid and the modifiers used
// up now; the new look comes when the rarity's modification time has run out.
json::Value CharModify(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const auto modifiers = ParseIntList(context.RequireArg("modifiers"), "modifiers");
        json::Value& card = Cards::Require(player, cardId, ECharState::Collection);
        if (modifiers.empty()) Refuse("no modifiers");
        if (static_cast<std::int64_t>(modifiers.size()) > Cards::OpenSlots(rules.Content(), card))
            Refuse("more modifiers than open slots");

        std::map<std::int64_t, std::int64_t> wanted;
        for (const auto id : modifiers) ++wanted[id];
        json::Value& owned = player.record["modifiers"];
        if (!owned.is_array()) owned = json::Value::array();
        for (const auto& [id, count] : wanted) {
            if (rules.Content().Item("modifier", id) == nullptr)
                Refuse("no modifier " + std::to_string(id));
            std::int64_t have = 0;
            for (const auto& entry : owned) {
                if (entry.value("id", 0) == id) have = entry.value("count", std::int64_t{0});
            }
            if (have < count) Refuse("not enough of modifier " + std::to_string(id));
        }
        rules.Pay(player, ModificationPrice(rules.Content(), card, modifiers.size()));
        for (std::size_t i = 0; i < owned.size();) {
            json::Value& entry = owned[i];
            const auto used = wanted.find(entry.value("id", std::int64_t{0}));
            if (used != wanted.end())
                entry["count"] = entry.value("count", std::int64_t{0}) - used->second;
            // An entry without modifiers or parts goes, as the client removes it.
            if (entry.value("count", std::int64_t{0}) <= 0 &&
                entry.value("parts", std::int64_t{0}) == 0) {
                owned.erase(i);
            } else {
                ++i;
            }
        }

        Cards::StartModification(rules, card, modifiers, 0);
        const json::Value changed = card;
        rules.Advance(player);
        const json::Value* now = Cards::Find(player, cardId);
        return rules.Answer(player, {{"char", now ? *now : changed}});
    });
}

}  // namespace kestrune::devserver::methods
