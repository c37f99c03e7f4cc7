#pragma once

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The loaded scenes of the running Application. The Application starts with one empty active
// scene, "Main"; GameObject::Create puts new objects into the active scene. Objects marked with
// DontDestroyOnLoad live in a scene of their own, "DontDestroyOnLoad", made on first use, which
// is never active and never unloaded.
class SceneManager {
public:
    // A new empty loaded scene. Throws std::invalid_argument for an empty name or the name of
    // a loaded scene, std::logic_error when no Application runs.
    static Scene CreateScene(const std::string& name);
    static Scene GetActiveScene();
    // False (and nothing changes) for a scene that is not loaded or the DontDestroyOnLoad one.
    static bool SetActiveScene(Scene scene);
    // Destroys the scene's root objects at once (their OnDisable and OnDestroy run inside this
    // call) and unloads it. Unloading the active scene makes the earliest other loaded scene
    // active. False (and nothing changes) for a scene that is not loaded, the DontDestroyOnLoad
    // scene, or the last loaded scene.
    static bool UnloadScene(Scene scene);
    // UnloadScene in the next frame's PreUpdate step; the operation fails (with the reason)
    // where UnloadScene would answer false.
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);
    // The loaded scene with this name, else an invalid one.
    static Scene GetSceneByName(const std::string& name);
    // Loaded scenes, not counting the DontDestroyOnLoad scene.
    static int sceneCount();

private:
    friend class Application;
    friend class GameObject;
    friend class ObjectPath;
    friend class Scene;
    friend class SceneLoader;
    friend class Transform;

    struct Record;
    struct Registry;

    static Registry& State();
    static Record& AddRecord(std::string name);
    static Record* Find(int handle);
    static const std::string& NameOf(const Record& record);
    // For a scene loaded under a stand-in name while the old one of its name still lives.
    static void Rename(int handle, std::string name);
    // Unloads every loaded scene but `keep` and the DontDestroyOnLoad one.
    static void UnloadAllBut(Scene keep);
    static std::vector<std::shared_ptr<GameObject>>* RootsOf(int handle);
    static int DontDestroyOnLoadHandle();
    // Handles of the loaded scenes, in the order they were made.
    static std::vector<int> LoadedHandles();

    // The Application's start and end: the first scene, and the destruction of every object.
    static void Startup();
    static void Shutdown();
    static void DestroyRoots(Record& record);
};

}  // namespace engine
