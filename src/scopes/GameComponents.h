#pragma once

namespace kestrune {

// The one registry of every game component and asset type that scenes and bundle templates
// name: each layer's own registration, then the lifetime scopes'. Once per process at start-up;
// registering again replaces each type with itself.
class GameComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune
