/*
 * Keeps the player controller for the feature controllers and passes its current server and local
 * records to their Load.
 */
#include "player/Controller.h"

#include "player/PlayerController.h"

#include <stdexcept>
#include <utility>

namespace kestrune {

Controller::Controller(std::shared_ptr<kestrune::PlayerController> player)
    : _playerController(std::move(player)) {
    // The check reads the member because the parameter has already been moved from.
    if (!_playerController) throw std::invalid_argument("Controller: no player controller");
}

void Controller::LoadFromPlayer() {
    Load(_playerController->ServerData(), _playerController->LocalData());
}

void Controller::DispatchInternalDataChanged() {
    if (_onInternalDataChanged.HasSubscribers()) _onInternalDataChanged.Raise();
}

}  // namespace kestrune
