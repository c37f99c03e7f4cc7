#pragma once

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneOperation.h"
#include "platform/json/Value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loads scenes from their JSON files: {"name": "App", "roots": [node, ...]} with nodes in the
// prefab form (see Prefab), where "@path" starts with a root's name. Assets are named as
// under the Resources folder.
//
// Single replaces every loaded scene but the DontDestroyOnLoad one and makes the new scene
// active; Additive adds it beside the others and leaves the active scene alone. The roots are
// bound completely before any of them is activated. A scene that fails to build (BindError,
// naming the scene and field) leaves the loaded scenes as they were.
class SceneLoader {
public:
    enum class Mode { Single, Additive };

    // `name` is a scene of the shipped data: dataPath/Scenes/<name>.json. Names with path
    // separators or dots are refused (std::invalid_argument).
    static Scene LoadScene(std::string_view name, Mode mode = Mode::Single);
    // LoadScene in the next frame's PreUpdate step. A bad name throws at once, as LoadScene
    // does; a scene that cannot be read or built fails the operation (logged).
    static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                          Mode mode = Mode::Single);
    // A scene file anywhere. Throws std::runtime_error when it cannot be read or parsed.
    static Scene LoadSceneFile(const std::filesystem::path& file, Mode mode = Mode::Single);
    // `fallbackName` names a scene whose document has no "name".
    static Scene LoadSceneJson(const json::Value& scene, const std::string& fallbackName,
                               Mode mode = Mode::Single);
};

}  // namespace engine
