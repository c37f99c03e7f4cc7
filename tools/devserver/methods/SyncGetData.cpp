#include "methods/Methods.h"

namespace kestrune::devserver::methods {

// The local record last uploaded with "sync.setData"; "lastSyncStamp" 0 when there is none.
json::Value SyncGetData(MethodContext& context) {
    Player& player = context.RequirePlayer();
    json::Value game = {{"lastSyncStamp", 0}, {"_id", player.userId}};
    if (const auto stored = context.store.SyncData(player.userId)) {
        game["lastSyncStamp"] = stored->first;
        game["syncData"] = json::Parse(stored->second);
    }
    return {{"game", game}};
}

}  // namespace kestrune::devserver::methods
