#pragma once

namespace kestrune::ui {

// Registers the UI's own components by type name, so that scene and bundle templates can name
// them: the window base and the dim layer, the effect widgets and the card views. Registering
// again replaces each type with itself.
class UiComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune::ui
