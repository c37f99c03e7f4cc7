#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Counts one view of each news item of "newsIds"; the answer's user carries the view counts.
json::Value NewsComplete(MethodContext& context) {
    Player& player = context.RequirePlayer();
    for (const auto id : ParseIntList(context.RequireArg("newsIds"), "newsIds"))
        context.store.ViewNews(player.userId, id, context.clock.NowSeconds());
    return {{"user", {{"news", context.store.NewsViews(player.userId)}}}};
}

}  // namespace kestrune::devserver::methods
