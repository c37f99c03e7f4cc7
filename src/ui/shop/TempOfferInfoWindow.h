#pragma once

#include "content/drops/PriceData.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class Drops;
class ShopLibItem;
class ShopOffersController;
}  // namespace kestrune

namespace kestrune::ui {

class MysticItem;
class PriceBtn;
class UiFactory;

// The details of the shop's current timed offer: its cards, sale badge, old price, countdown and
// price button. Buying hands the offer back to the shop (the pay callback) and closes the
// window; a tap on the window closes it without buying; it closes by itself when the offer ends.
// Opened while the offer's purchase runs, or for an offer already taken, its price button is
// disabled (with the busy indicator while the purchase runs). Template "TempOfferInfo".
//
// Template fields: those of the window, "_titleRect" (the title's rect), "_title", "_saleCount",
// "_oldPrice", "_descriptionCard", "_descriptionMods", "_timer", "_tapText" (labels), "_sale",
// "_oldPriceContent" (groups), "_button" (a Button), "_priceBtn" (a PriceBtn), "_mysticItem"
// (a MysticItem), optional "_trobber" (an Animator).
class TempOfferInfoWindow final : public Window {
public:
    static constexpr const char* TemplateName = "TempOfferInfo";
    using TryPayCallback = std::function<void(const ShopLibItem&)>;

    static void RegisterComponent();

    void Preload(kestrune::ShopOffersController* shopOffersController,
                 std::shared_ptr<UiFactory> uiFactory, TryPayCallback tryPayCallback,
                 bool isTrobberPlay);
    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    bool IsCollected() const;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void Update() override;

private:
    void ShowTitleAllRewards(Action onDone);
    void LoadDrops();
    void TryShowSale();
    void SetPrice(const std::vector<PriceData>& price);
    void TryShowOldPrice(float priceFactor);
    void CheckButton();
    void TrobberPlay();
    void OnBuyClick();
    void OnClick();

    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _saleCount;
    engine::Ref<engine::GameObject> _sale;
    engine::Ref<engine::GameObject> _oldPriceContent;
    engine::Ref<engine::Text> _oldPrice;
    engine::Ref<engine::Text> _descriptionCard;
    engine::Ref<engine::Text> _descriptionMods;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<engine::Button> _button;
    engine::Ref<PriceBtn> _priceBtn;
    engine::Ref<MysticItem> _mysticItem;
    engine::Ref<engine::Animator> _trobber;
    kestrune::ShopOffersController* _shopOffersController = nullptr;
    std::shared_ptr<kestrune::ShopLibItem> _data;
    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::Drops> _drops;
    TryPayCallback _tryPayCallback;
    std::shared_ptr<tween::Sequence> _showTitleAllRewardsSequence;
    bool _isTrobberPlay = false;
    std::uint64_t _buttonHandle = 0;
    BaseBtn::ListenerHandle _priceHandle = 0;
};

}  // namespace kestrune::ui
