/*
 * Keeps at most one live offer per card-offer item in the player's record. The request is checked
 * against the library, a live offer for the item is returned as it stands, and otherwise a new one
 * is built and stored while ended ones are dropped.
 */
#include "methods/Methods.h"

#include "GameContent.h"
#include "methods/MethodSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace kestrune::devserver::methods {

// Reserves the character "charId" of the card-offer item "offerId" for the player for the
// item's duration. While an offer of that item is live the player keeps it, whatever character
// was asked for.
json::Value OfferCreateCardOffer(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto offerId = ParseInt(context.RequireArg("offerId"), "offerId");
        const auto charId = ParseInt(context.RequireArg("charId"), "charId");
        const GameContent library(context.fixtures);
        const json::Value* item = library.Item("cardOffer", offerId);
        if (item == nullptr) Refuse("no such card offer");
        const json::Value characters = item->value("characters", json::Value::array());
        // These checks come before the search for a live offer, so a character outside the item's
        // list is refused even when the player already holds an offer.
        if (std::find(characters.begin(), characters.end(), json::Value(charId)) ==
            characters.end())
            Refuse("the offer has no such character");
        if (library.Item("char", charId) == nullptr) Refuse("no such character");

        const auto now = context.clock.NowSeconds();
        json::Value& offers = player.record["cardOffers"];
        if (!offers.is_array()) offers = json::Value::array();
        for (const auto& offer : offers) {
            // The end is exclusive: an offer made at 1000 with a duration of 3600 ends at 4600, is
            // returned at 4599 and is replaced at 4600.
            if (offer.value("libId", 0) == offerId && offer.value("completeStamp", 0) > now)
                return offer;
        }
        const std::string image = fmt::format("char_{}", charId);
        // The creation time in the id tells a later offer of the same item from the earlier one.
        const std::string generation = fmt::format("offer-{}-{}-{}", player.userId, offerId, now);
        json::Value offer = {
            {"libId", offerId},
            {"completeStamp", now + item->value("duration", std::int64_t{0})},
            {"card",
             {{"name", fmt::format("Card {}", charId)},
              {"libId", charId},
              {"currentGeneration",
               {{"id", generation}, {"image", image}, {"modifiers", json::Value::array()}}},
              {"generations", json::Value::array({generation})},
              {"baseImage", image},
              {"age", 20},
              {"level", 1}}}};
        // Only the live offers are kept.
        json::Value live = json::Value::array();
        for (const auto& kept : offers) {
            if (kept.value("completeStamp", 0) > now) live.push_back(kept);
        }
        live.push_back(offer);
        // The list is gathered apart because the loop above still reads the stored one; offers
        // refers into the player's record, so this assignment is what WithPlayer saves.
        offers = std::move(live);
        return offer;
    });
}

}  // namespace kestrune::devserver::methods
