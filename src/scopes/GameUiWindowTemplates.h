#pragma once

#include "ui/framework/IWindowTemplateSource.h"

#include <memory>
#include <string>

namespace kestrune::ui {
class GameAssetsController;
class UiFactory;
}  // namespace kestrune::ui

namespace kestrune {

// The windows manager's bundle route: the UI factory's load over the game UI asset factory of
// the assets controller, the new object named after its template.
class GameUiWindowTemplates final : public ui::IWindowTemplateSource {
public:
    GameUiWindowTemplates(std::shared_ptr<ui::UiFactory> uiFactory,
                          std::shared_ptr<ui::GameAssetsController> assetsController);

    tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(
        std::string objectName, engine::Transform* parent) override;

private:
    std::shared_ptr<ui::UiFactory> _uiFactory;
    std::shared_ptr<ui::GameAssetsController> _assetsController;
};

}  // namespace kestrune
