/*
 * Implements the bet interface by forwarding to one game controller, fixed at construction. The
 * object holds no battle, bet or multiplier itself, so two instances over the same controller work
 * on the same data.
 */
#pragma once

#include "ui/bets/IBetGameController.h"

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

// The bet screens' way to the session's game controller; without one every request does
// nothing, no callback comes and no multiplier is left.
class BetGameController final : public IBetGameController {
public:
    explicit BetGameController(kestrune::GameController* gameController)
        : _gameController(gameController) {}

    void GetBattleForBet(std::function<void(const ResponseBattle*)> onDone) override;
    void BetBattle(const std::string& battleId, const std::string& characterId,
                   std::int32_t voteCount, std::function<void(EBetStatus)> onDone) override;
    bool BetTutorialBattle(const std::string& battleId, const std::string& characterId,
                           bool complete, std::int32_t voteCount) override;
    void GetBattleForBetTutorial(
        std::int32_t count,
        const std::vector<BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
        std::function<void(const std::vector<std::string>&)> onDone) override;
    void GetBattleInfo(const std::string& battleId,
                       std::function<void(const ResponseBattle&)> onDone) override;
    std::int32_t GetVoteMultiplierAfterClickMultiplyButtonInTutor() const override;
    void SetVoteMultiplierAfterClickMultiplyButtonInTutor(std::int32_t value) override;

private:
    // Not owned, and may be null. The methods test for null but cannot notice a controller that
    // has been destroyed, so it has to outlive this object.
    kestrune::GameController* _gameController;
};

}  // namespace kestrune::ui
