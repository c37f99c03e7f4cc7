#pragma once

#include "platform/engine/core/Scene.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace engine {
class SceneOperation;
}

namespace kestrune {

// Switches between the two named scenes: loads the new one beside the others and unloads the
// one loaded before. Every load and unload can be cancelled through Dispose.
class ScenesManager {
public:
    enum class SceneKey { Loading = 0, Game = 1 };

    ScenesManager() = default;
    ~ScenesManager();
    ScenesManager(const ScenesManager&) = delete;
    ScenesManager& operator=(const ScenesManager&) = delete;

    // The scene file of a key: its name.
    static std::string SceneName(SceneKey key);

    // Unloads the current scene and loads none.
    tasks::Task<void> SwitchToLoadingSceneAsync();
    tasks::Task<void> SwitchToGameSceneAsync();
    // Nothing when `key` is the current key already.
    tasks::Task<void> SwitchToSceneAsync(SceneKey key);
    // Loads the scene additively, makes it the current and the active scene.
    tasks::Task<void> PrepareSceneAsync(std::string name);
    // Unloads the current scene, when there is one.
    tasks::Task<void> UnloadSceneAsync();
    // Pending loads and unloads end cancelled; a scene whose load was cancelled is unloaded
    // when it arrives, so that none is left behind.
    void Dispose();

    SceneKey CurrentSceneKey() const { return _currentSceneKey; }
    engine::Scene CurrentScene() const { return _currentScene; }

private:
    // The operation's outcome; cancelled with the manager's token. A failed operation throws
    // std::runtime_error with its reason.
    tasks::Task<engine::Scene> Await(std::shared_ptr<engine::SceneOperation> operation,
                                     bool unloadIfCancelled);

    SceneKey _currentSceneKey = SceneKey::Loading;
    engine::Scene _currentScene;
    tasks::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace kestrune
