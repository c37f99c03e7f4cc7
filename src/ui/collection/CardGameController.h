#pragma once

#include "ui/collection/ICardGameController.h"

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

// The card views' way to the session's game controller; without one every check fails with
// no currency named, nothing is paid and no callback comes.
class CardGameController final : public ICardGameController {
public:
    explicit CardGameController(kestrune::GameController* gameController)
        : _gameController(gameController) {}

    bool CheckPrice(const Price& price, std::string& currencyId) const override;
    void PayPrice(const Price& price) override;
    void SwitchGeneration(const std::string& characterId, const std::string& generationId,
                          std::function<void(const CharSwitchModResponse&)> onDone) override;
    void GetModificationsInfo(const std::vector<std::string>& generations,
                              std::function<void(const CharHistoryResponse&)> callback) override;

private:
    kestrune::GameController* _gameController;
};

}  // namespace kestrune::ui
