#pragma once

#include "debug/nodes/ToggleCheatWidget.h"

namespace kestrune::debugging {

// Simulates the loss of the internet connection and brings it back. Green while connected.
class NetConnectionWidget : public ToggleCheatWidget {
protected:
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace kestrune::debugging
