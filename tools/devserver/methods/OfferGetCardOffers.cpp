#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The player's live card offers: those whose end lies after the server time.
json::Value OfferGetCardOffers(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto now = context.clock.NowSeconds();
    json::Value live = json::Value::array();
    for (const auto& offer : player.record.value("cardOffers", json::Value::array())) {
        if (offer.value("completeStamp", 0) > now) live.push_back(offer);
    }
    return live;
}

}  // namespace kestrune::devserver::methods
