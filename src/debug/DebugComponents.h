#pragma once

namespace kestrune::debugging {

// Registers the debug overlay's component types for templates.
class DebugComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune::debugging
