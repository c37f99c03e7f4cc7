/*
 * Carries out the shared steps of the game action tests: settling a session, moving the clock,
 * reloading the player and running an action that must fail. The waits run frames until a callback
 * or a request count changes, and report false or none when that does not happen in time.
 */
#include "GameFlowFixture.h"

#include "server/requests/UserTimeHackRequest.h"
#include "server/responses/ResponseUserMy.h"

namespace kestrune::integration {

bool GameFlowFixture::StartActiveSession() {
    if (!StartSession()) return false;
    // The session's first requests carry the player record as it was before any action of
    // the test: they end first, so that no late copy of the record meets a test's change.
    const bool settled = RunUntil([&] {
        // Live battles must have been asked for exactly once; the other two may already have
        // repeated.
        return !game->IsGetActiveBattlesRequestInProcess() && Count("battle.getActive") == 1 &&
               Count("events.complete") >= 1 && Count("user.sync") >= 1;
    });
    RunForReal(0.3);
    return settled;
}

bool GameFlowFixture::MoveServerClock(std::int32_t seconds) {
    auto process = ::kestrune::UserTimeHackRequest::Send(seconds);
    if (!process) return false;
    bool answered = false;
    // An error answers too: the result is not looked at.
    process->Handle(
        [&](const vornhald::server::RequestResult<ResponseUserMy>&) { answered = true; });
    return RunUntil([&] { return answered; });
}

bool GameFlowFixture::ReloadPlayer() {
    bool answered = false;
    controller->UserMyRequest([&](const ResponseUserMy&) { answered = true; });
    return RunUntil([&] { return answered; });
}

std::string GameFlowFixture::FirstCardId() const { return std::to_string(settings->Id()) + "-1"; }

// The collection is searched first, then the burning list.
const CharactersData::Character* GameFlowFixture::ClientCard(const std::string& id) const {
    if (const auto* card = characters->GetCharacter(id)) return card;
    return characters->GetBurnCharacter(id);
}

std::optional<ResponseChar> GameFlowFixture::StoredCard(const std::string& id) {
    const auto stored = StoredPlayer();
    if (!stored) return std::nullopt;
    // Either list may be absent from the record and is then skipped.
    for (const auto* list : {&stored->cards, &stored->tempCards}) {
        if (!*list) continue;
        for (const auto& card : **list) {
            if (card.id == id) return card;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<ResponseUser, ResponseUser>> GameFlowFixture::RunFailedAction(
    const FailedAction& action) {
    auto before = StoredPlayer();
    if (!before) {
        ADD_FAILURE() << "no stored player before " << action.name;
        return std::nullopt;
    }
    windows->opened.clear();
    // An empty fault leaves the server to refuse by itself.
    if (*action.fault) server->SetFaults({{action.method, action.fault}});
    // Counted before the action, so that earlier requests of the same method do not end the wait.
    const auto sent = Count(action.method);
    action.act();
    const bool answered = RunUntil([&] { return Count(action.method) > sent; });
    RunForReal(0.3);
    // Cleared before the early return, so a failed row leaves no fault behind for the next.
    server->SetFaults({});
    if (!answered) {
        ADD_FAILURE() << action.method << " was not sent\n" << Diagnostics();
        return std::nullopt;
    }
    EXPECT_EQ(windows->opened, action.windows);
    auto after = StoredPlayer();
    if (!after) {
        ADD_FAILURE() << "no stored player after " << action.name;
        return std::nullopt;
    }
    return std::make_pair(std::move(*before), std::move(*after));
}

}  // namespace kestrune::integration
