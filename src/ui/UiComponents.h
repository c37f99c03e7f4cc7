#pragma once

namespace kestrune::ui {

// Registers the UI's own components by type name, so that scene and bundle templates can name
// them: the window and page bases and the dim layer, the effect widgets, the card views, the
// buttons, the reward views and the scene content references. Registering again replaces each type
// with itself.
class UiComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune::ui
