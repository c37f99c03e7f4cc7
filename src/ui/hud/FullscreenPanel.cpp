/*
 * Registers the component by name; its behaviour comes from ButtonPanel.
 */
#include "ui/hud/FullscreenPanel.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune::ui {

void FullscreenPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<FullscreenPanel>("FullscreenPanel");
}

}  // namespace kestrune::ui
