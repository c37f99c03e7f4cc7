/*
 * Packs a dungeon, a boss, a revive count and a list of card strings into one request and sends it
 * with the game's shared error routing and time-out.
 */
#include "server/requests/DungeonProcessBossRequest.h"

#include <string>

#include "server/requests/GameRequestRouting.h"
#include "server/requests/RequestArgumentFormat.h"

namespace kestrune {

DungeonProcessBossRequest::DungeonProcessBossRequest(std::int32_t dungeonId, std::int32_t bossIndex,
                                                     std::int32_t revives,
                                                     const std::vector<std::string>& cards)
    : Request(method, false, true) {
    AddArgument("dungeonId", std::to_string(dungeonId));
    AddArgument("bossIndex", std::to_string(bossIndex));
    AddArgument("revives", std::to_string(revives));
    // The cards are strings, so QuotedList makes one argument value of the whole vector, while the
    // numbers above need just std::to_string: 2 revives become "2".
    AddArgument("cards", RequestArgumentFormat::QuotedList(cards));
}

std::shared_ptr<vornhald::server::RequestSendProcess<DungeonProcessBossResponse>>
DungeonProcessBossRequest::Send(std::int32_t dungeonId, std::int32_t bossIndex,
                                std::int32_t revives, const std::vector<std::string>& cards) {
    auto request =
        std::make_shared<DungeonProcessBossRequest>(dungeonId, bossIndex, revives, cards);
    // The time-out is read now; the error action looks up its routing when it is called.
    return request->PerformSend(GameRequestRouting::GetOnServerErrorAction(),
                                GameRequestRouting::GetRequestTimeout(), false);
}

}  // namespace kestrune
