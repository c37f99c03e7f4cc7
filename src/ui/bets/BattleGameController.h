/*
 * Adapts the session's game controller to the interface through which the battle window works. It
 * holds the controller as a plain pointer and does not own it, so the controller must outlive this
 * object.
 */
#pragma once

#include "ui/bets/IBattleGameController.h"

namespace kestrune {
class GameController;
}

namespace kestrune::ui {

// The battle operations of the session's game controller; without one the operations do
// nothing and the events are never raised.
class BattleGameController : public IBattleGameController {
public:
    explicit BattleGameController(kestrune::GameController* gameController)
        : _gameController(gameController) {}

    void StartBattle(const std::string& characterId, const ArenaLibItem& arena,
                     std::function<void()> onDone) override;
    void StartTutorialBattle(const std::string& characterId, const ArenaLibItem& arena,
                             std::function<void(const std::string&)> onDone) override;
    void GetBattleInfo(const std::string& battleId,
                       std::function<void(const ResponseBattle&)> onDone) override;
    vornhald::Event<const ResponseBattle&>& OnBattleInfoGet() override;
    vornhald::Event<const ResponseEvent&>& OnEventGet() override;

private:
    kestrune::GameController* _gameController = nullptr;
    // These two events are handed out by reference when there is no controller. They have to be
    // members: an event local to the getter would be gone before the caller could subscribe.
    vornhald::Event<const ResponseBattle&> _noBattleInfo;
    vornhald::Event<const ResponseEvent&> _noEvents;
};

}  // namespace kestrune::ui
