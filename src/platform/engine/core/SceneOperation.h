#pragma once

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Scene.h"

#include <memory>
#include <string>

namespace engine {

// An asynchronous scene load or unload: it runs in a later frame (never inside the call that
// asked for it) and then completes. `scene` is the scene it loaded or unloaded; `succeeded`
// says whether it did, `error` why not.
class SceneOperation : public AsyncOperation {
public:
    Scene scene() const { return scene_; }
    bool succeeded() const { return succeeded_; }
    const std::string& error() const { return error_; }

    // Made by SceneManager and SceneLoader.
    static std::shared_ptr<SceneOperation> Make();
    void Succeed(Scene scene);
    void Fail(std::string error);

private:
    SceneOperation() = default;

    Scene scene_;
    bool succeeded_ = false;
    std::string error_;
};

}  // namespace engine
