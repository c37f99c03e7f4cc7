#pragma once

#include <memory>

namespace engine {
class Application;
}

namespace fuzz {

// One engine for the whole run, on a manual clock, its log quiet: harnesses that build objects
// step a frame after each input so that deferred destroys are carried out.
class FuzzEngine {
public:
    static FuzzEngine& Instance();

    void Frame();

private:
    FuzzEngine();

    std::unique_ptr<engine::Application> app_;
};

}  // namespace fuzz
