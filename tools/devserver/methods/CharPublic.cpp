#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

#include <charconv>

namespace kestrune::devserver::methods {
namespace {

// The owner of a card id "<user id>-...", 0 when it names none.
std::int64_t OwnerOf(const std::string& cardId) {
    std::int64_t owner = 0;
    const auto dash = cardId.find('-');
    if (dash == std::string::npos) return 0;
    const auto [end, error] = std::from_chars(cardId.data(), cardId.data() + dash, owner);
    return error == std::errc{} && end == cardId.data() + dash ? owner : 0;
}

}  // namespace

// Cards of any player by id (as others see them on the bet screen); unknown ids are left out.
json::Value CharPublic(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules&) -> json::Value {
        json::Value chars = json::Value::array();
        for (const auto& id : ParseBareList(context.RequireArg("charIds"), "charIds")) {
            const std::int64_t owner = OwnerOf(id);
            std::optional<Player> other;
            Player* holder = &player;
            if (owner != player.userId) {
                other = context.store.FindByUserId(owner);
                holder = other ? &*other : nullptr;
            }
            if (holder == nullptr) continue;
            if (const json::Value* card = Cards::Find(*holder, id)) chars.push_back(*card);
        }
        return {{"chars", chars}};
    });
}

}  // namespace kestrune::devserver::methods
