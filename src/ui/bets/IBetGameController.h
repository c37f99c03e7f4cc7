#pragma once

#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "server/responses/EBetStatus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {
struct ResponseBattle;
}

namespace kestrune::ui {

// What the bet screens ask of the game controller: each operation behaves as the game
// controller's of the same name.
class IBetGameController {
public:
    virtual ~IBetGameController() = default;

    // A live battle that ends late enough to bet on, or null when there is none.
    virtual void GetBattleForBet(std::function<void(const ResponseBattle*)> onDone) = 0;
    // Spends the energy and sends the bet; onDone gets the answer's status, or NoEnergy at once.
    virtual void BetBattle(const std::string& battleId, const std::string& characterId,
                           std::int32_t voteCount, std::function<void(EBetStatus)> onDone) = 0;
    // False when the energy cannot be spent (nothing sent); else spends it and sends the bet.
    virtual bool BetTutorialBattle(const std::string& battleId, const std::string& characterId,
                                   bool complete, std::int32_t voteCount) = 0;
    // The ids of the battles that the server made for the tutorial.
    virtual void GetBattleForBetTutorial(
        std::int32_t count,
        const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
        std::function<void(const std::vector<std::string>&)> onDone) = 0;
    virtual void GetBattleInfo(const std::string& battleId,
                               std::function<void(const ResponseBattle&)> onDone) = 0;
    // The vote multiplier that the bet tutorial left, -1 for none.
    virtual std::int32_t GetVoteMultiplierAfterClickMultiplyButtonInTutor() const = 0;
    virtual void SetVoteMultiplierAfterClickMultiplyButtonInTutor(std::int32_t value) = 0;
};

}  // namespace kestrune::ui
