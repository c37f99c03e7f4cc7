#pragma once

#include "ui/buttons/BaseBtn.h"

namespace kestrune::ui {

// A plain tap area: bubbles, close buttons, the HUD panels' buttons.
class DummyBtn : public BaseBtn {
public:
    static void RegisterComponent();
};

}  // namespace kestrune::ui
