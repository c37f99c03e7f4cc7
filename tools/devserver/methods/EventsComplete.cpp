#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Marks the new events of the form field "eventsIds" complete. Their drops were granted when
// the events were made, so the answer's "drop" is empty; "events" holds the completed ones.
json::Value EventsComplete(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto ids = ParseTextList(context.RequireField("eventsIds"), "eventsIds");
    json::Value events = json::Value::array();
    for (auto& event : context.store.CompleteEvents(player.userId, ids)) events.push_back(event);
    return {
        {"events", events}, {"user", UserBlock(context, player)}, {"drop", json::Value::array()}};
}

}  // namespace kestrune::devserver::methods
