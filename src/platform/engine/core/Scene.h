#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a scene made by SceneManager. Handles are never reused, so a handle to an
// unloaded scene stays invalid.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    int handle() const { return handle_; }
    // Empty for an invalid scene.
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class GameObject;
    friend class SceneManager;

    explicit Scene(int handle) : handle_(handle) {}

    int handle_ = 0;
};

}  // namespace engine
