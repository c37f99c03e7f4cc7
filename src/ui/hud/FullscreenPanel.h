#pragma once

#include "ui/hud/ButtonPanel.h"

namespace kestrune::ui {

// The fullscreen button of the HUD (web builds).
class FullscreenPanel : public ButtonPanel {
public:
    static void RegisterComponent();
};

}  // namespace kestrune::ui
