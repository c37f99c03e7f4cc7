/*
 * Registers the settings panel by name; its behaviour all comes from ButtonPanel.
 */
#include "ui/hud/SettingsPanel.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune::ui {

void SettingsPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<SettingsPanel>("SettingsPanel");
}

}  // namespace kestrune::ui
