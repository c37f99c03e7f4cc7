#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <string>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune::ui {

// One row of the level windows: an icon and a short text of what the level brings.
//
// Template fields: "_icon" (an image), "_description" (a label).
class RewardLevelUpItem : public engine::Script {
public:
    static void RegisterComponent();

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetDescription(const std::string& text);

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _description;
};

}  // namespace kestrune::ui
