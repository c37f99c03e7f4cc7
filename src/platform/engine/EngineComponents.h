#pragma once

namespace engine {

// Every component type the engine itself provides, registered with the ComponentRegistry. It
// sits above every module, since it names them all.
class EngineComponents {
public:
    // Once per process; later calls do nothing.
    static void RegisterAll();
};

}  // namespace engine
