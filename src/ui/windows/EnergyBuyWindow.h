#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune {
class EnergyController;
class GameController;
class ShopLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class INotEnoughWindows;
class LightAnimation;
class PriceBtn;
class ScreensManager;
class TextBtn;
class UiFactory;

// Refills energy to the maximum for diamonds: the full-energy shop item's price is per missing
// point. The buy button is locked when the player cannot pay. A purchase spends the money at
// once and closes the window on the server's answer; the opener hears (bought, watched an
// advert) on every close, (false, false) unless the purchase went through. Logs the pop-up
// "open" and a "close" on every Hide, place "noenergy".
//
// Template fields: those of the window, "_title", "_description" (labels), "_closeBtn" (a
// DummyBtn), "_buyBtn" (a PriceBtn), "_advBtn" (a TextBtn, always hidden), "_cancelBtn" (a
// TextBtn), "_countContent" (the count line), "_currentCount", "_maxCount" (labels),
// "_lightAnimationBuy" (a LightAnimation).
class EnergyBuyWindow : public Window {
public:
    using Closed = std::function<void(bool buySuccess, bool isAds)>;

    static void RegisterComponent();

    void Preload(std::shared_ptr<kestrune::EnergyController> energyController,
                 kestrune::GameController* gameController, std::shared_ptr<UiFactory> uiFactory,
                 ScreensManager* screensManager, Closed onClose);
    // Where the not-enough branch of a purchase opens its windows (may be null: nothing opens).
    void SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows);
    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    const Price& CurrentPrice() const { return _price; }

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void CheckAdv();
    void OnCloseBtnClick();
    void OnBuyBtnClick();
    void LogPopUp(bool open);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<PriceBtn> _buyBtn;
    engine::Ref<TextBtn> _advBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<engine::RectTransform> _countContent;
    engine::Ref<engine::Text> _currentCount;
    engine::Ref<engine::Text> _maxCount;
    engine::Ref<LightAnimation> _lightAnimationBuy;
    std::shared_ptr<kestrune::EnergyController> _energyController;
    kestrune::GameController* _gameController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    ScreensManager* _screensManager = nullptr;
    INotEnoughWindows* _notEnoughWindows = nullptr;
    Closed _onClose;
    Price _price;
    kestrune::ShopLibItem* _shopLibItem = nullptr;
    bool _buySuccess = false;
    bool _isAds = false;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
    BaseBtn::ListenerHandle _buyHandle = 0;
    bool _listening = false;
    bool _closeReported = false;
};

}  // namespace kestrune::ui
