#pragma once

#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace kestrune::ui {

// The window templates of the game UI bundle, as the windows manager creates windows from them:
// the UI factory's LoadAssetAsync over the game UI asset factory. The application shell answers
// it with those two; tests hand out templates of their own.
class IWindowTemplateSource {
public:
    virtual ~IWindowTemplateSource() = default;

    // Logs "UiFactory.LoadAssetAsync <objectName>" and instantiates the template of that name
    // under `parent`, the new object named after the template. A missing template fails the
    // task with the asset factory's error ("AssetFactory '<bundle>': asset '<objectName>' not
    // found").
    virtual tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(
        std::string objectName, engine::Transform* parent) = 0;
};

}  // namespace kestrune::ui
