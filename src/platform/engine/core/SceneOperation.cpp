#include "platform/engine/core/SceneOperation.h"

#include <utility>

namespace engine {

std::shared_ptr<SceneOperation> SceneOperation::Make() {
    return std::shared_ptr<SceneOperation>(new SceneOperation());
}

void SceneOperation::Succeed(Scene scene) {
    if (isDone()) return;
    scene_ = scene;
    succeeded_ = true;
    Complete();
}

void SceneOperation::Fail(std::string error) {
    if (isDone()) return;
    error_ = std::move(error);
    Complete();
}

}  // namespace engine
