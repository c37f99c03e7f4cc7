#pragma once

#include "core/types/Event.h"
#include "player/IController.h"

#include <memory>

namespace kestrune {

class PlayerController;

// The base of the feature controllers. It keeps the player controller; a concrete controller's
// constructor calls LoadFromPlayer() first thing in its body (a base constructor cannot reach the
// derived Load), so that the controller holds its slices before anything else may use it. Load
// must not use the controller's other dependencies.
class Controller : public IController {
public:
    ~Controller() override = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    vornhald::Event<>& OnInternalDataChanged() override { return _onInternalDataChanged; }

protected:
    // Throws std::invalid_argument without a player controller.
    explicit Controller(std::shared_ptr<kestrune::PlayerController> player);

    // Load(ServerData, LocalData) with the records the player controller holds now.
    void LoadFromPlayer();
    // Raises OnInternalDataChanged when it has listeners.
    void DispatchInternalDataChanged();

    kestrune::PlayerController& PlayerController() const { return *_playerController; }
    const std::shared_ptr<kestrune::PlayerController>& PlayerControllerPtr() const {
        return _playerController;
    }

private:
    const std::shared_ptr<kestrune::PlayerController> _playerController;
    vornhald::Event<> _onInternalDataChanged;
};

}  // namespace kestrune
