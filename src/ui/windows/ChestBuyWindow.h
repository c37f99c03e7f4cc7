#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class ScreensManager;
class TextBtn;

// Sends the player to the chests of the shop: the shop button runs the opener's callback,
// switches to the shop's chests section in place and closes the window; the close button only
// closes it.
//
// Template fields: those of the window, "_title", "_description" (labels), "_closeBtn",
// "_shopBtn" (TextBtns).
class ChestBuyWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(ScreensManager* screensManager, Action onShopClick);
    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetText();
    void OnShopBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _closeBtn;
    engine::Ref<TextBtn> _shopBtn;
    ScreensManager* _screensManager = nullptr;
    Action _onShopClick;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _shopHandle = 0;
};

}  // namespace kestrune::ui
