/*
 * Runs scene switches as tasks over the engine's scene operations. A switch records the key,
 * unloads the current scene, then loads the new one and makes it active. Await turns an
 * operation's completion callback into a task, and one cancellation source, shared by all of them,
 * ends pending waits on Dispose. The source is not renewed, so loads after Dispose are refused.
 */
#include "app/ScenesManager.h"

#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneOperation.h"
#include "platform/engine/prefabs/SceneLoader.h"
#include "platform/tasks/CompletionSource.h"

#include <stdexcept>
#include <utility>

namespace kestrune {

ScenesManager::~ScenesManager() { Dispose(); }

std::string ScenesManager::SceneName(SceneKey key) {
    return key == SceneKey::Game ? "Game" : "Loading";
}

tasks::Task<void> ScenesManager::SwitchToLoadingSceneAsync() {
    _currentSceneKey = SceneKey::Loading;
    co_await UnloadSceneAsync();
}

tasks::Task<void> ScenesManager::SwitchToGameSceneAsync() {
    co_await SwitchToSceneAsync(SceneKey::Game);
}

tasks::Task<void> ScenesManager::SwitchToSceneAsync(SceneKey key) {
    if (key == _currentSceneKey) co_return;
    // Set before the first wait, so a second request for the same key returns at once while the
    // switch is still under way.
    _currentSceneKey = key;
    co_await UnloadSceneAsync();
    co_await PrepareSceneAsync(SceneName(key));
}

tasks::Task<void> ScenesManager::PrepareSceneAsync(std::string name) {
    _cancellationTokenSource.Token().ThrowIfCancellationRequested();
    auto operation = engine::SceneLoader::LoadSceneAsync(name, engine::SceneLoader::Mode::Additive);
    // Passing true has a scene that arrives after cancellation unloaded; the unload below passes
    // false, as it brings no scene to clean up.
    const engine::Scene scene = co_await Await(std::move(operation), true);
    _currentScene = scene;
    engine::SceneManager::SetActiveScene(scene);
}

tasks::Task<void> ScenesManager::UnloadSceneAsync() {
    if (!_currentScene.IsValid()) co_return;
    _cancellationTokenSource.Token().ThrowIfCancellationRequested();
    const engine::Scene scene = _currentScene;
    co_await Await(engine::SceneManager::UnloadSceneAsync(scene), false);
    // Another load may have set a new current scene during the wait; only the scene unloaded here
    // is cleared.
    if (_currentScene == scene) _currentScene = {};
}

void ScenesManager::Dispose() { _cancellationTokenSource.Cancel(); }

tasks::Task<engine::Scene> ScenesManager::Await(std::shared_ptr<engine::SceneOperation> operation,
                                                bool unloadIfCancelled) {
    tasks::CompletionSource<engine::Scene> done;
    const tasks::CancellationToken token = _cancellationTokenSource.Token();
    operation->OnCompleted([operation, done, token, unloadIfCancelled] {
        // Cancellation ends the wait, not the engine's operation, so this callback can still run
        // later. It holds its own copies and does not touch the manager, which may be gone by
        // then.
        if (token.IsCancellationRequested()) {
            if (unloadIfCancelled && operation->succeeded())
                engine::SceneManager::UnloadScene(operation->scene());
            return;
        }
        if (operation->succeeded()) {
            done.TrySetResult(operation->scene());
        } else {
            done.TrySetException(std::make_exception_ptr(std::runtime_error(operation->error())));
        }
    });
    // Releases the waiter as soon as the token is cancelled. The Try calls let the first outcome
    // stand.
    auto registration = token.Register([done] { done.TrySetCanceled(); });
    co_return co_await done.Task();
}

}  // namespace kestrune
