#pragma once

#include "GameSessionFixture.h"

#include "server/responses/ResponseChar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrune::integration {

// A session for the game action flows: moves the server clock, reads the player record again
// as the game does after a failure, and looks cards up on both sides.
class GameFlowFixture : public GameSessionFixture {
protected:
    // Starts the session and waits until its first requests (live battles, the welcome
    // event's confirmation, the first sync) have been answered.
    bool StartActiveSession();
    // The time cheat ("user.timehack"), answered.
    bool MoveServerClock(std::int32_t seconds);
    // "user.my" through the game's wrapper: the client takes the server's record again.
    bool ReloadPlayer();
    // The player's first card, the one every new player has.
    std::string FirstCardId() const;
    // The card in the client's collection or burning list; null for none.
    const CharactersData::Character* ClientCard(const std::string& id) const;
    // The card of the server's stored player; none when it has no such card.
    std::optional<ResponseChar> StoredCard(const std::string& id);

    // A game action that fails: the server refuses it (no fault) or its method's answer is
    // faulted ("cut", "malformed", ...), and the error windows that must open.
    struct FailedAction {
        const char* name;
        const char* method;
        const char* fault;
        std::function<void()> act;
        std::vector<std::string> windows;
    };
    // Runs the action until its request has been answered, faults switched off again after
    // it, and checks the windows; the server's stored player before and after (none, with a
    // test failure, when a step did not finish).
    std::optional<std::pair<ResponseUser, ResponseUser>> RunFailedAction(
        const FailedAction& action);
};

}  // namespace kestrune::integration
