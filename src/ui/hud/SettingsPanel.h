#pragma once

#include "ui/hud/ButtonPanel.h"

namespace kestrune::ui {

// The settings button of the HUD.
class SettingsPanel : public ButtonPanel {
public:
    static void RegisterComponent();
};

}  // namespace kestrune::ui
