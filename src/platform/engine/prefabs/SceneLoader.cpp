/*
 * Takes a scene from a name to a file, to parsed JSON, to live objects, each loader handing on to
 * the next until LoadSceneJson does the real work. There the new scene is built inactive beside
 * the old ones, then the old ones go (in Single mode), and only then are the new roots activated.
 * That order lets a failed build be undone while the old scenes still stand.
 */
#include "platform/engine/prefabs/SceneLoader.h"

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/prefabs/PrefabBuilder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// A scene of the same name may still be loaded while the new one is built.
std::string StandInName(const std::string& name) {
    // The counter lasts across calls: "App" may become "App#loading1" and later "App#loading2".
    // The loop skips a name that is already loaded.
    static int next = 0;
    std::string standIn;
    do {
        standIn = fmt::format("{}#loading{}", name, ++next);
    } while (SceneManager::GetSceneByName(standIn).IsValid());
    return standIn;
}

// "Menu" passes; "../Menu" and "Menu.json" do not. The NUL is searched for separately because it
// would end the character list of find_first_of.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    return name.find_first_of("/\\.") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

Scene SceneLoader::LoadScene(std::string_view name, Mode mode) {
    if (!IsPlainName(name)) {
        throw std::invalid_argument("LoadScene: '" + std::string(name) + "' is no scene name");
    }
    const std::filesystem::path file =
        std::filesystem::path(Paths::dataPath()) / "Scenes" / (std::string(name) + ".json");
    return LoadSceneFile(file, mode);
}

std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(std::string_view name, Mode mode) {
    if (!IsPlainName(name)) {
        throw std::invalid_argument("LoadSceneAsync: '" + std::string(name) +
                                    "' is no scene name");
    }
    auto operation = SceneOperation::Make();
    // The lambda owns a copy of the name, since the caller's string_view may be gone by the next
    // frame.
    AsyncOperation::RunNextFrame([operation, name = std::string(name), mode] {
        // The caller has returned by now, so errors reach it through the operation instead of as
        // exceptions.
        try {
            operation->Succeed(LoadScene(name, mode));
        } catch (const std::exception& error) {
            Log::Error(error.what());
            operation->Fail(error.what());
        }
    });
    return operation;
}

Scene SceneLoader::LoadSceneFile(const std::filesystem::path& file, Mode mode) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("LoadScene: cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    json::Value document;
    try {
        document = json::Parse(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error("LoadScene: " + file.string() +
                                 " is no JSON document: " + error.what());
    }
    // The file's stem is the fallback name: "Menu.json" gives "Menu".
    return LoadSceneJson(document, file.stem().string(), mode);
}

Scene SceneLoader::LoadSceneJson(const json::Value& scene, const std::string& fallbackName,
                                 Mode mode) {
    if (!scene.is_object()) {
        throw BindError("scene '" + fallbackName + "': the document is no JSON object");
    }
    const auto nameAt = scene.find("name");
    // A "name" that is not a string counts as missing.
    const std::string name =
        nameAt != scene.end() && nameAt->is_string() ? nameAt->get<std::string>() : fallbackName;
    const auto rootsAt = scene.find("roots");
    // Without "roots" the scene is valid and empty.
    const json::Value roots = rootsAt != scene.end() ? *rootsAt : json::Value::array();

    const bool replacing = SceneManager::GetSceneByName(name).IsValid();
    if (replacing && mode == Mode::Additive) {
        throw std::invalid_argument("LoadScene: a scene named '" + name + "' is loaded already");
    }
    const Scene previous = SceneManager::GetActiveScene();
    const Scene loaded = SceneManager::CreateScene(replacing ? StandInName(name) : name);
    // BuildScene puts its roots in the active scene, so the new one must be active first.
    SceneManager::SetActiveScene(loaded);
    PrefabBuilder builder(name, [](std::string_view asset, const std::type_info& type) {
        return Resources::LoadAsset(asset, type);
    });
    try {
        builder.BuildScene(roots);
    } catch (...) {
        // Undoes the two steps above and passes the original exception on unchanged.
        SceneManager::SetActiveScene(previous);
        SceneManager::UnloadScene(loaded);
        throw;
    }
    if (mode == Mode::Single) {
        // The old scenes go before the new one wakes, as singletons of both expect.
        SceneManager::UnloadAllBut(loaded);
        SceneManager::Rename(loaded.handle(), name);
    } else {
        // Restored before activation, so the new scene's Awake code already sees the previous
        // scene as the active one.
        SceneManager::SetActiveScene(previous);
    }
    builder.ActivateScene();
    return loaded;
}

}  // namespace engine
