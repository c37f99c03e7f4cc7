#pragma once

#include "ui/buttons/BaseBtn.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace kestrune::ui {

class LightAnimation;
class UiDrop;

// The share button with its light rays and, when sharing pays, a preview of the reward.
//
// Template fields: "_light", "_uiDrop".
class ShareBtn : public BaseBtn {
public:
    static void RegisterComponent();

    // Starts the rays; the reward preview is hidden.
    void Init();
    // Shows the reward preview with this icon and count.
    void LoadDrop(std::shared_ptr<engine::Sprite> sprite, const std::string& count);
    void HideDrop();

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<LightAnimation> _light;
    engine::Ref<UiDrop> _uiDrop;
};

}  // namespace kestrune::ui
