#include "platform/engine/core/SceneManager.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

struct SceneManager::Record {
    int handle = 0;
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};

struct SceneManager::Registry {
    std::vector<std::unique_ptr<Record>> scenes;
    int active = 0;
    int dontDestroyOnLoad = 0;
    int nextHandle = 1;
};

namespace {

constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";
// Callbacks of destroyed objects may put new objects into a scene that is being emptied; give
// up after this many rounds rather than loop for ever.
constexpr int kMaxDestroyRounds = 16;

void RequireApplication() {
    if (Application::Current() == nullptr)
        throw std::logic_error("No engine Application is running");
}

}  // namespace

SceneManager::Registry& SceneManager::State() {
    static Registry registry;
    return registry;
}

SceneManager::Record& SceneManager::AddRecord(std::string name) {
    auto& state = State();
    auto record = std::make_unique<Record>();
    record->handle = state.nextHandle++;
    record->name = std::move(name);
    state.scenes.push_back(std::move(record));
    return *state.scenes.back();
}

SceneManager::Record* SceneManager::Find(int handle) {
    if (handle == 0) return nullptr;
    for (const auto& record : State().scenes) {
        if (record->handle == handle) return record.get();
    }
    return nullptr;
}

const std::string& SceneManager::NameOf(const Record& record) { return record.name; }

void SceneManager::Rename(int handle, std::string name) {
    if (Record* record = Find(handle)) record->name = std::move(name);
}

void SceneManager::UnloadAllBut(Scene keep) {
    for (int handle : LoadedHandles()) {
        if (handle != keep.handle()) UnloadScene(Scene(handle));
    }
}

std::vector<std::shared_ptr<GameObject>>* SceneManager::RootsOf(int handle) {
    Record* record = Find(handle);
    return record != nullptr ? &record->roots : nullptr;
}

int SceneManager::DontDestroyOnLoadHandle() {
    auto& state = State();
    if (state.dontDestroyOnLoad == 0)
        state.dontDestroyOnLoad = AddRecord(kDontDestroyOnLoadName).handle;
    return state.dontDestroyOnLoad;
}

std::vector<int> SceneManager::LoadedHandles() {
    std::vector<int> handles;
    for (const auto& record : State().scenes) handles.push_back(record->handle);
    return handles;
}

Scene SceneManager::CreateScene(const std::string& name) {
    RequireApplication();
    if (name.empty()) throw std::invalid_argument("CreateScene: the scene name is empty");
    if (GetSceneByName(name).IsValid()) {
        throw std::invalid_argument("CreateScene: a scene named '" + name + "' is loaded already");
    }
    return Scene(AddRecord(name).handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Find(State().active) ? State().active : 0); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (Find(scene.handle()) == nullptr || scene.handle() == State().dontDestroyOnLoad)
        return false;
    State().active = scene.handle();
    return true;
}

bool SceneManager::UnloadScene(Scene scene) {
    auto& state = State();
    Record* record = Find(scene.handle());
    if (record == nullptr || scene.handle() == state.dontDestroyOnLoad) return false;
    if (scene.handle() == state.active) {
        int next = 0;
        for (const auto& other : state.scenes) {
            if (other->handle != scene.handle() && other->handle != state.dontDestroyOnLoad) {
                next = other->handle;
                break;
            }
        }
        if (next == 0) return false;
        state.active = next;
    }
    DestroyRoots(*record);
    // Callbacks may have unloaded scenes too: look the record up again.
    std::erase_if(state.scenes, [&](const auto& each) { return each->handle == scene.handle(); });
    return true;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = SceneOperation::Make();
    AsyncOperation::RunNextFrame([operation, scene] {
        if (UnloadScene(scene)) {
            operation->Succeed(scene);
        } else {
            operation->Fail("UnloadSceneAsync: scene " + std::to_string(scene.handle()) +
                            " is not loaded, is the last one, or cannot be unloaded");
        }
    });
    return operation;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& record : State().scenes) {
        if (record->name == name) return Scene(record->handle);
    }
    return {};
}

int SceneManager::sceneCount() {
    const auto& state = State();
    return static_cast<int>(std::count_if(
        state.scenes.begin(), state.scenes.end(),
        [&](const auto& record) { return record->handle != state.dontDestroyOnLoad; }));
}

void SceneManager::Startup() {
    auto& state = State();
    state.scenes.clear();
    state.dontDestroyOnLoad = 0;
    state.active = AddRecord("Main").handle;
}

void SceneManager::Shutdown() {
    auto& state = State();
    for (int handle : LoadedHandles()) {
        if (Record* record = Find(handle)) DestroyRoots(*record);
    }
    // Whatever callbacks created in the meantime goes without callbacks.
    state.scenes.clear();
    state.active = 0;
    state.dontDestroyOnLoad = 0;
}

void SceneManager::DestroyRoots(Record& record) {
    const int handle = record.handle;
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<std::shared_ptr<GameObject>>* roots = RootsOf(handle);
        if (roots == nullptr || roots->empty()) return;
        const std::vector<std::shared_ptr<GameObject>> doomed = *roots;
        for (const auto& root : doomed) Object::DestroyImmediate(root.get());
    }
}

}  // namespace engine
