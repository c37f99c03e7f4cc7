#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/Window.h"

#include <string>

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class ScreensManager;
class TextBtn;

// What the not-enough-coins and not-enough-diamonds windows share: a title, a description, a
// close button and a shop button. The shop button runs the opener's callback (when set), opens
// the shop at the section of the missing currency and closes the window. Opening logs the
// pop-up event "open" with the place Collection_no_currency, every Hide one "close".
//
// Template fields: those of the window, "_title", "_description" (labels), "_closeBtn" (a
// DummyBtn), "_shopBtn" (a TextBtn).
class NotEnoughCurrencyWindow : public Window {
public:
    void Preload(ScreensManager* screensManager, Action onShopClick);
    void Load() override;
    void Hide(Action onDone) override;
    void Bind(engine::Binder& binder) override;

protected:
    struct Texts {
        std::string title;
        std::string description;
        std::string shopBtn;
    };
    // The section and analytics place the shop button opens the shop with.
    struct ShopEntry {
        PaymantPlace place;
        ShopAssortmentType section;
    };

    // The window's texts from the loaded locale; called only when one is loaded.
    virtual Texts LocaleTexts() const = 0;
    virtual ShopEntry Entry() const = 0;

    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnShopBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _shopBtn;
    ScreensManager* _screensManager = nullptr;
    Action _onShopClick;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _shopHandle = 0;
};

}  // namespace kestrune::ui
