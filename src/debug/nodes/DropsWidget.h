#pragma once

#include "debug/nodes/SingleFieldCheatWidget.h"

namespace kestrune::debugging {

// Grants a cheat drop of the game library ("user.hackDrops"); the answer's drop goes to the player.
class DropsWidget : public SingleFieldCheatWidget {
protected:
    void Send(int value) override;
};

}  // namespace kestrune::debugging
