/*
 * Declares the adapter that lets the first-choice screens reach the server through an interface,
 * without knowing the two controllers behind it.
 */
#pragma once

#include "tutorial/screens/IFirstChoiceRequests.h"

namespace kestrune {

// Forward declarations are enough here, since the class holds just references; the source file
// includes the full types to call them.
class GameController;
class GameRequestController;

// The first-choice requests over the game server client and the game controller.
class FirstChoiceRequests final : public IFirstChoiceRequests {
public:
    // Both outlive this.
    FirstChoiceRequests(GameRequestController& requests, GameController& gameController)
        : _requests(requests), _gameController(gameController) {}

    void SelectCharacter(const std::string& characterId, std::function<void()> onDone,
                         std::function<void()> onFailed) override;
    // Success is the one outcome reported to the caller.
    void RefreshUser(std::function<void()> onDone) override;
    void GetModificationsInfo(const std::vector<std::string>& generations,
                              std::function<void(const CharHistoryResponse&)> onDone,
                              std::function<void()> onFailed) override;

private:
    GameRequestController& _requests;
    GameController& _gameController;
};

}  // namespace kestrune
