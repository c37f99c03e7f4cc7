/*
 * Turns the first-choice calls into game server requests, dropping the response where the screens
 * need only know that it came.
 */
#include "tutorial/screens/FirstChoiceRequests.h"

#include "player/GameController.h"
#include "server/game/GameRequestController.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharSelectResponse.h"
#include "server/responses/ResponseUserMy.h"

#include <utility>

namespace kestrune {

void FirstChoiceRequests::SelectCharacter(const std::string& characterId,
                                          std::function<void()> onDone,
                                          std::function<void()> onFailed) {
    // The wrapper tests onDone because calling an empty std::function throws; onFailed is handed
    // over as it is, without such a test.
    _requests.CharSelectRequest(
        characterId, 0,
        [onDone = std::move(onDone)](const CharSelectResponse&) {
            if (onDone) onDone();
        },
        std::move(onFailed));
}

// Takes no failure callback, so a caller must not make its progress depend on onDone being called.
void FirstChoiceRequests::RefreshUser(std::function<void()> onDone) {
    _requests.UserMyRequest([onDone = std::move(onDone)](const ResponseUserMy&) {
        if (onDone) onDone();
    });
}

void FirstChoiceRequests::GetModificationsInfo(
    const std::vector<std::string>& generations,
    std::function<void(const CharHistoryResponse&)> onDone, std::function<void()> onFailed) {
    // The history goes through the game controller, not the request client, and its response
    // reaches the caller whole.
    _gameController.GetModificationsInfo(generations, std::move(onDone), std::move(onFailed));
}

}  // namespace kestrune
