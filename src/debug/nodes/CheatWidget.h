#pragma once

#include "debug/hud/HUDWidget.h"

#include <memory>
#include <optional>
#include <string>

namespace kestrune::ui {
class IDungeonCheats;
}  // namespace kestrune::ui

namespace kestrune::debugging {

// Base of the overlay's cheat and tool forms: how a form reads its number fields and how it
// closes after its action.
class CheatWidget : public HUDWidget {
protected:
    // The whole text as a decimal integer; none for anything else.
    static std::optional<int> ReadDecimal(const std::string& text);
    // Closes the widget through its node's button (the toggle turns off), then the overlay.
    void CloseWidgetAndHUD();
    void CloseWidget();
    // The dungeon model the running game session handed over; null outside a session.
    static std::shared_ptr<ui::IDungeonCheats> FindDungeonCheats();
};

}  // namespace kestrune::debugging
