#pragma once

namespace engine {
class Transform;
}

namespace kestrune::ui {

class Hider;

// The scene references the windows manager reads of the application's scene content.
class IAppContent {
public:
    virtual ~IAppContent() = default;

    // Parent of every window the manager creates.
    virtual engine::Transform* WindowsParent() const = 0;
    // The dim layer: a child of WindowsParent, beside the windows.
    virtual Hider* WindowsHider() const = 0;
};

}  // namespace kestrune::ui
