#pragma once

#include "ui/framework/Window.h"

namespace kestrune::ui {

class ScreensManager;

// The windows that tell the player the money is short, until the shop's windows exist: the
// energy purchase opens them when the money changed after its price was shown.
class INotEnoughWindows {
public:
    virtual ~INotEnoughWindows() = default;

    virtual void ShowNotEnoughDiamonds(ScreensManager* screensManager,
                                       Window::Action onShopClick) = 0;
    virtual void ShowNotEnoughCoins(ScreensManager* screensManager,
                                    Window::Action onShopClick) = 0;
};

}  // namespace kestrune::ui
