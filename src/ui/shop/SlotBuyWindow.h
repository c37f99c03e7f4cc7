#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Text;
}

namespace kestrune {
class AnalyticsService;
class GameController;
class ShopLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class LightAnimation;
class PriceBtn;
class ScreensManager;
class TextBtn;
class UiFactory;

// Sells one more card slot of the collection for game currency. The ok button shows the price
// (disabled-looking, still tappable, when the player cannot pay): with the money it calls the
// collection's purchase-start callback, debits the price at once and sends "shop.buy", and on the
// answer logs the slot event, reports the shop id and closes; without it, it opens the window of
// the missing currency, whose shop button closes this one. A second ok tap while a purchase runs
// does nothing. Template "SlotBuy".
//
// Template fields: those of the window, "_title", "_description", "_topSlotText",
// "_bottomSlotText" (labels), "_closeBtn" (a DummyBtn), "_cancelBtn" (a TextBtn), "_okBtn" (a
// PriceBtn), "_lightAnimationBuy" (a LightAnimation).
class SlotBuyWindow final : public Window {
public:
    static constexpr const char* TemplateName = "SlotBuy";

    static void RegisterComponent();

    void Preload(kestrune::GameController* gameController, std::shared_ptr<UiFactory> uiFactory,
                 ScreensManager* screensManager,
                 std::shared_ptr<kestrune::AnalyticsService> analyticsService,
                 std::shared_ptr<kestrune::ShopLibItem> shopLibItem,
                 std::function<void(std::int32_t)> onShopBuy, Action onOkCanBuyClick);
    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetText();
    void CheckBuy();
    void OnOkBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _topSlotText;
    engine::Ref<engine::Text> _bottomSlotText;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<PriceBtn> _okBtn;
    engine::Ref<LightAnimation> _lightAnimationBuy;
    kestrune::GameController* _gameController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    ScreensManager* _screensManager = nullptr;
    std::shared_ptr<kestrune::ShopLibItem> _shopLibItem;
    std::function<void(std::int32_t)> _onShopBuy;
    Action _onOkCanBuyClick;
    kestrune::Price _price;
    bool _isHided = false;
    bool _isOkBtnClick = false;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
    BaseBtn::ListenerHandle _okHandle = 0;
};

}  // namespace kestrune::ui
