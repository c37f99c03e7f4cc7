/*
 * Parses the upload before storing it, so that unreadable text is answered with a parameter error,
 * and keeps the "syncData" object alone, written out again from its parsed form.
 */
#include "methods/Methods.h"

#include "MethodError.h"

namespace kestrune::devserver::methods {

// Keeps the uploaded local record: the form field "game", {"syncData": {...}}.
json::Value SyncSetData(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const std::string text = context.RequireField("game");
    json::Value game;
    try {
        game = json::Parse(text);
    } catch (const std::exception&) {
        throw MethodError(ErrorCode::REQUIRED_PARAM, "cannot read game");
    }
    // A "game" that is no object yields end(), so one test covers it and a missing key.
    const auto data = game.is_object() ? game.find("syncData") : game.end();
    if (data == game.end() || !data->is_object())
        throw MethodError(ErrorCode::REQUIRED_PARAM, "no syncData object in game");
    context.store.SetSyncData(player.userId, json::Dump(*data), context.clock.NowMilliseconds());
    return json::Value::object();
}

}  // namespace kestrune::devserver::methods
